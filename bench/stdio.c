/* The same two lines as customer, the way a user would write them in C. */
#include <stdio.h>

int main(void) {
    puts("STARTING...!");
    printf("%d\n", 9);
    return 0;
}
