#include <cstdio>
#include <cstdlib>
#include <string>

// One target per oracle: the build names the oracle's header and function.
#include DADI_ORACLE_HEADER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const std::string fault = DADI_ORACLE(data, size); !fault.empty()) {
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
