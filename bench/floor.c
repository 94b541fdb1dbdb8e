/* The same two lines in one write: the floor for a dynamically linked program. */
#include <unistd.h>

int main(void) {
    static const char kLines[] = "STARTING...!\n9\n";
    return write(STDOUT_FILENO, kLines, sizeof kLines - 1) == (ssize_t)(sizeof kLines - 1) ? 0 : 1;
}
