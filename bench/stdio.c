/* The same two lines as customer, the way a user would write them in C. */
#include <stdio.h>

#include "lines.h"

int main(void) {
    puts(CUSTOMER_BANNER);
    printf("%d\n", CUSTOMER_PRICE);
    return 0;
}
