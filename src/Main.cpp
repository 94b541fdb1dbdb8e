// customer: the Customer module, which keeps a price, a limit and a purchase
// flag for each of eleven goods, and a driver that runs one fixed scenario on
// it (price good 1 at 9, buy good 1) and prints the price the purchase delivered.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The module's names join the module and the item with a double underscore.
// C++ reserves such identifiers, but the operations have C linkage, where the
// names are ordinary link names that a C caller can use as they stand; the
// file-local tables follow the same scheme so that one name reads one way.

namespace {

constexpr std::size_t kGoodCount = 11;  // goods are numbered 0 to 10
constexpr std::int32_t kInitialLimit = 10;
constexpr std::int32_t kInitialPrice = 1;

// Static storage, so before the first initialisation every entry is zero:
// every limit and price 0, no purchase recorded.
std::array<std::int32_t, kGoodCount> Customer__limit{};    // written only by initialisation
std::array<std::int32_t, kGoodCount> Customer__price_i{};  // any value, zero and negative too
std::array<bool, kGoodCount> Customer__purchases_i{};  // set by buying, cleared by initialisation

static_assert(sizeof(bool) == 1, "a purchase flag is one byte");

// A good outside 0..10 is ignored by every operation, so that no argument can
// make the module read or write outside its tables.
bool is_good(std::uint32_t good) { return good < kGoodCount; }

}  // namespace

extern "C" {

// May run again at any time: it forgets every purchase and prices every good at 1.
void Customer__INITIALISATION() {
    Customer__limit.fill(kInitialLimit);
    Customer__price_i.fill(kInitialPrice);
    Customer__purchases_i.fill(false);
}

void Customer__setprice(std::uint32_t good, std::int32_t price) {
    if (!is_good(good)) {
        return;
    }
    Customer__price_i[good] = price;
}

// Leaves the caller's integer untouched when the good is out of range.
void Customer__pricequery(std::uint32_t good, std::int32_t* price) {
    if (!is_good(good) || price == nullptr) {
        return;
    }
    *price = Customer__price_i[good];
}

// The price reaches the caller whether or not the purchase is recorded, and
// nothing tells the caller which. A purchase once recorded stays recorded.
// Out of range or with no place to put the price, the call does nothing.
void Customer__buy(std::uint32_t good, std::int32_t* price) {
    if (!is_good(good) || price == nullptr) {
        return;
    }
    const std::int32_t current = Customer__price_i[good];
    *price = current;
    if (current <= Customer__limit[good]) {
        Customer__purchases_i[good] = true;
    }
}

}  // extern "C"

int main() {
    constexpr std::uint32_t kGood = 1;
    constexpr std::int32_t kPrice = 9;  // within the limit, so the purchase is recorded

    std::puts("STARTING...!");
    Customer__INITIALISATION();
    Customer__setprice(kGood, kPrice);
    std::int32_t price = 0;
    Customer__buy(kGood, &price);
    std::printf("%d\n", price);

    // A full disk or a closed descriptor loses both lines; that is a failure,
    // not a success. The put and print calls may only have filled the buffer,
    // so flush here and ask the stream whether any write failed.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::perror("customer: write error");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
