#include "shell/command_line.hpp"

#include <getopt.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "console/error_output.hpp"
#include "console/text/utf8.hpp"

namespace command_line {
namespace {

// Plain ASCII: the Windows console shows other bytes by its own code page.
#ifdef _WIN32
constexpr char help_option[] = "  -h, --help, /?  mostra questo aiuto ed esce (anche -?)\n";
constexpr char end_of_input_key[] =
    "  Ctrl-Z e Invio a una richiesta, su una riga vuota, chiude il gioco\n";
constexpr char environment[] = "  NO_COLOR        se impostata e non vuota: niente colori\n";
constexpr char manual[] = "";
#else
constexpr char help_option[] = "  -h, --help      mostra questo aiuto ed esce\n";
constexpr char end_of_input_key[] =
    "  Ctrl-D          a una richiesta, su una riga vuota, chiude il gioco\n";
constexpr char environment[] =
    "  TERM            il tipo di terminale: colori, pulizia dello schermo\n"
    "  NO_COLOR        se impostata e non vuota: niente colori\n";
constexpr char manual[] = "\nIl manuale completo: man 6 dadi\n";
#endif

void show_help() {
  std::printf(
      "Uso: dadi [OPZIONE]\n"
      "Gioco dei Dadi: scommesse ai dadi nel terminale, contro il computer o in due\n"
      "alla stessa tastiera. Ogni giocatore parte con un credito di 100, punta e\n"
      "lancia il dado cinque volte: vince il set chi fa il punteggio maggiore.\n"
      "\n"
      "Opzioni:\n"
      "%s"
      "  -V, --version   mostra la versione ed esce\n"
      "\n"
      "Tasti:\n"
      "  Invio           conferma una scelta, un nome o una puntata\n"
      "  un tasto        lancia il dado e fa proseguire le pause\n"
      "%s"
      "  Ctrl-C          interrompe il gioco\n"
      "\n"
      "Ambiente:\n"
      "%s"
      "%s",
      help_option, end_of_input_key, environment, manual);
}

void show_version() { std::printf("dadi %s\n", DADI_VERSION); }

// Whether `text` starts with a whole UTF-8 character of several bytes that is
// no C1 control: a letter to show as it is.
bool starts_with_letter(std::string_view text) {
  return utf8::multibyte_size(text) > 0 &&
         !utf8::is_c1_control(static_cast<unsigned char>(text[0]),
                              static_cast<unsigned char>(text[1]));
}

// The letter C writes after a backslash for this control; none for the others.
char escape_letter(unsigned char byte) {
  switch (byte) {
    case '\a': return 'a';
    case '\b': return 'b';
    case '\t': return 't';
    case '\n': return 'n';
    case '\v': return 'v';
    case '\f': return 'f';
    case '\r': return 'r';
    default: return '\0';
  }
}

// The argument between quotes, as the system's tools quote what they refuse:
// control characters, quotes, backslashes and bytes that are no UTF-8 escaped
// C's way, so that what the user typed never becomes a command to the terminal.
std::string quoted(std::string_view argument) {
  std::string out = "'";
  while (!argument.empty()) {
    const auto byte = static_cast<unsigned char>(argument[0]);
    std::size_t taken = 1;
    if (byte == '\'' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (const char name = escape_letter(byte); name != '\0') {
      out += '\\';
      out += name;
    } else if (byte >= 0x20 && byte < 0x7f) {
      out += static_cast<char>(byte);
    } else if (starts_with_letter(argument)) {
      taken = utf8::multibyte_size(argument);
      out.append(argument.substr(0, taken));
    } else {
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(byte));
      out += octal;
    }
    argument.remove_prefix(taken);
  }
  return out + "'";
}

int refuse(const std::string& argument) {
  console::write_error("dadi: argomento non riconosciuto: " + quoted(argument) +
                       "\nPer l'elenco delle opzioni: dadi --help\n");
  return usage_error;
}

// Windows users ask a program for help with /? or -?.
std::vector<char*> with_windows_help(int argc, char* argv[]) {
  std::vector<char*> arguments(argv, argv + argc);
#ifdef _WIN32
  static char help[] = "--help";
  for (char*& argument : arguments) {
    if (std::string(argument) == "/?" || std::string(argument) == "-?") argument = help;
  }
#endif
  arguments.push_back(nullptr);
  return arguments;
}

// getopt_long reads short options byte by byte, so one outside ASCII comes
// as its first byte: the whole character is taken from the first cluster
// of options, up to where getopt_long stopped, that holds that byte.
std::string whole_short_option(int argc, char* argv[]) {
  const char lead = static_cast<char>(optopt);
  for (int at = 1; at < argc && at <= optind; ++at) {
    const std::string_view options(argv[at]);
    if (options.size() < 2 || options[0] != '-' || options[1] == '-') continue;
    if (const std::size_t found = options.find(lead, 1); found != std::string_view::npos) {
      const std::size_t size = utf8::multibyte_size(options.substr(found));
      std::string named = "-";
      named.append(options.substr(found, size > 0 ? size : 1));
      return named;
    }
  }
  return std::string("-") + lead;
}

// The argument getopt_long refused. An unknown short option is named by
// optopt; a long one unknown (optopt 0) or given a value (optopt one of
// ours) is the argument getopt_long has just stepped past.
std::string refused_argument(int argc, char* argv[]) {
  if (optopt != 0 && optopt != 'h' && optopt != 'V') return whole_short_option(argc, argv);
  return argv[optind - 1];
}

// Every argument is checked before any is acted on: a mistake anywhere
// wins over a request for help.
std::optional<int> parse(int argc, char* argv[]) {
  static const option options[] = {{"help", no_argument, nullptr, 'h'},
                                   {"version", no_argument, nullptr, 'V'},
                                   {nullptr, 0, nullptr, 0}};
  opterr = 0;  // the messages are ours, in Italian
  bool help = false;
  bool version = false;
  for (int found; (found = getopt_long(argc, argv, "hV", options, nullptr)) != -1;) {
    if (found == 'h') {
      help = true;
    } else if (found == 'V') {
      version = true;
    } else {
      return refuse(refused_argument(argc, argv));
    }
  }
  if (optind < argc) return refuse(argv[optind]);
  if (!help && !version) return std::nullopt;
  if (help) {
    show_help();
  } else {
    show_version();
  }
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fputs("dadi: impossibile scrivere sull'uscita standard\n", stderr);
  return 1;
}

}  // namespace

std::optional<int> answer(int argc, char* argv[]) {
  if (argc <= 1) return std::nullopt;
  std::vector<char*> arguments = with_windows_help(argc, argv);
  return parse(argc, arguments.data());
}

}  // namespace command_line
