/* The simplest client of a servo read, the denominator of the command line's figure: opens the
 * line, sets it raw at 1200 bit/s 8N1, purges, sends the read request and polls until its echo
 * and the 13-byte answer are in. No other work: no quiet-line wait, no checks beyond the echo.
 * minimal_read DEVICE; exit status 0 when the 14 bytes came within 3 s. */
#include <fcntl.h>
#include <poll.h>
#include <stddef.h>
#include <termios.h>
#include <unistd.h>

int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
    const int fd = open(argv[1], O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    struct termios line;
    if (fd < 0 || tcgetattr(fd, &line) != 0)
        return 1;
    cfmakeraw(&line);
    line.c_cflag &= ~(tcflag_t)CSTOPB;
    line.c_cflag |= CLOCAL | CREAD;
    if (cfsetspeed(&line, B1200) != 0 || tcsetattr(fd, TCSANOW, &line) != 0 ||
        tcflush(fd, TCIOFLUSH) != 0)
        return 1;
    const unsigned char request = 0xC5;
    if (write(fd, &request, 1) != 1)
        return 1;
    unsigned char answer[14];
    size_t got = 0;
    while (got < sizeof answer) {
        struct pollfd ready = {fd, POLLIN, 0};
        if (poll(&ready, 1, 3000) <= 0)
            return 1;
        const ssize_t n = read(fd, answer + got, sizeof answer - got);
        if (n <= 0)
            return 1;
        got += (size_t)n;
    }
    return answer[0] == request ? 0 : 1;
}
