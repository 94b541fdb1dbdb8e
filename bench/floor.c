/* The same two lines in one write: the floor for a dynamically linked program. */
#include <unistd.h>

#include "lines.h"

int main(void) {
    static const char kLines[] = CUSTOMER_BANNER "\n" CUSTOMER_PRICE_TEXT "\n";
    return write(STDOUT_FILENO, kLines, sizeof kLines - 1) == (ssize_t)(sizeof kLines - 1) ? 0 : 1;
}
