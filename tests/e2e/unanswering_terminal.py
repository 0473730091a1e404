"""A terminal that never answers: runs a program in a pseudo-terminal of its
own, in between the terminal it was started in and the program, and passes
everything both ways but the program's requests for the cursor's position
and the terminal's status, which the terminal never sees."""
import fcntl
import os
import pty
import select
import sys
import termios
import tty

REQUESTS = (b"\x1b[6n", b"\x1b[5n")

pid, program = pty.fork()
if pid == 0:
    os.execvp(sys.argv[1], sys.argv[1:])
fcntl.ioctl(program, termios.TIOCSWINSZ, fcntl.ioctl(0, termios.TIOCGWINSZ, b"\0" * 8))
tty.setraw(0)
while True:
    ready, _, _ = select.select([0, program], [], [])
    try:
        if program in ready:
            data = os.read(program, 4096)
            for request in REQUESTS:
                data = data.replace(request, b"")
            os.write(1, data)
        if 0 in ready:
            os.write(program, os.read(0, 4096))
    except OSError:  # the program has ended
        break
