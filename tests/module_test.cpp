// The Customer module's behaviour, checked against its tables. The tables are
// file-local to the program's source, so this unit compiles that source into
// itself, with main renamed out of the way, and reads them directly.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>

#define main customer_main
#include "Main.cpp"
#undef main

#include "expected_output.h"

namespace {

// The whole state of the module, to compare before and after a call. Goods
// are numbered 0 to 10; reading each entry with at() makes a module with fewer
// goods fail here rather than read past its tables.
constexpr std::uint32_t kLastGood = 10;

struct Tables {
    std::array<std::int32_t, kLastGood + 1> limit{};
    std::array<std::int32_t, kLastGood + 1> price{};
    std::array<bool, kLastGood + 1> purchases{};

    static Tables now() {
        Tables t;
        for (std::uint32_t good = 0; good <= kLastGood; ++good) {
            t.limit[good] = Customer__limit.at(good);
            t.price[good] = Customer__price_i.at(good);
            t.purchases[good] = Customer__purchases_i.at(good);
        }
        return t;
    }
    bool operator==(const Tables& other) const {
        return limit == other.limit && price == other.price && purchases == other.purchases;
    }
};

// What the module does when nothing has initialised it yet. Taken during
// static initialisation, so before any test has run an operation; the tables
// are copied whole, so that taking the snapshot cannot fail.
struct BeforeInitialisation {
    decltype(Customer__limit) limit;
    decltype(Customer__price_i) price;
    decltype(Customer__purchases_i) purchases;
    std::int32_t queried;
    std::int32_t bought;
    bool recorded;
};

const BeforeInitialisation kBeforeInitialisation = [] {
    BeforeInitialisation seen{
        Customer__limit, Customer__price_i, Customer__purchases_i, -1, -1, false};
    Customer__pricequery(3, &seen.queried);
    Customer__buy(3, &seen.bought);
    seen.recorded = Customer__purchases_i[3];
    Customer__purchases_i[3] = false;  // leave the tables as found
    return seen;
}();

constexpr std::int32_t kUnwritten = -123456;  // an output value no call should produce

class CustomerModule : public ::testing::Test {
  protected:
    void SetUp() override { Customer__INITIALISATION(); }
};

TEST(CustomerModuleBeforeInitialisation, WorksOnAllZeroTables) {
    EXPECT_TRUE(kBeforeInitialisation.limit == decltype(Customer__limit){});
    EXPECT_TRUE(kBeforeInitialisation.price == decltype(Customer__price_i){});
    EXPECT_TRUE(kBeforeInitialisation.purchases == decltype(Customer__purchases_i){});
    EXPECT_EQ(kBeforeInitialisation.queried, 0);
    EXPECT_EQ(kBeforeInitialisation.bought, 0);
    EXPECT_TRUE(kBeforeInitialisation.recorded) << "a price of 0 is within a limit of 0";
}

TEST_F(CustomerModule, InitialisationSetsEveryGoodToLimitTenPriceOneUnbought) {
    for (std::uint32_t good = 0; good <= kLastGood; ++good) {
        SCOPED_TRACE(good);
        const Tables tables = Tables::now();
        EXPECT_EQ(tables.limit[good], 10);
        EXPECT_EQ(tables.price[good], 1);
        EXPECT_FALSE(tables.purchases[good]);
        std::int32_t price = kUnwritten;
        Customer__pricequery(good, &price);
        EXPECT_EQ(price, 1);
    }
}

TEST_F(CustomerModule, BuyingAfterInitialisationDeliversOneAndRecordsOnlyThatGood) {
    for (std::uint32_t good = 0; good <= kLastGood; ++good) {
        SCOPED_TRACE(good);
        Customer__INITIALISATION();
        Tables expected = Tables::now();
        expected.purchases[good] = true;
        std::int32_t price = kUnwritten;
        Customer__buy(good, &price);
        EXPECT_EQ(price, 1);
        EXPECT_TRUE(Tables::now() == expected);
    }
}

// The price always reaches the caller; the purchase is recorded only when the
// price, compared as a signed value, is at most the limit of 10.
TEST_F(CustomerModule, BuyRecordsPurchaseOnlyWithinLimit) {
    struct Case {
        std::int32_t price;
        bool recorded;
    };
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {kMin, true}, {-5, true},  {-1, true},    {0, true},     {9, true},
        {10, true},   {11, false}, {1000, false}, {kMax, false},
    };
    for (const std::uint32_t good : {0U, 1U, kLastGood}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "good " << good << ", price " << c.price);
            Customer__INITIALISATION();
            Customer__setprice(good, c.price);
            std::int32_t delivered = kUnwritten;
            Customer__buy(good, &delivered);
            EXPECT_EQ(delivered, c.price);
            EXPECT_EQ(Tables::now().purchases[good], c.recorded);
        }
    }
}

TEST_F(CustomerModule, RecordedPurchaseStaysAfterPriceRisesAboveLimit) {
    std::int32_t delivered = kUnwritten;
    Customer__setprice(4, 10);
    Customer__buy(4, &delivered);
    ASSERT_TRUE(Tables::now().purchases[4]);

    Customer__setprice(4, 11);
    Customer__buy(4, &delivered);
    EXPECT_EQ(delivered, 11);
    EXPECT_TRUE(Tables::now().purchases[4]);
}

TEST_F(CustomerModule, SetPriceChangesOnlyThatGoodsPrice) {
    for (std::uint32_t good = 0; good <= kLastGood; ++good) {
        SCOPED_TRACE(good);
        Customer__INITIALISATION();
        Tables expected = Tables::now();
        expected.price[good] = 42;
        Customer__setprice(good, 42);
        EXPECT_TRUE(Tables::now() == expected);
    }
}

TEST_F(CustomerModule, PriceQueryChangesNothing) {
    Customer__setprice(2, 11);
    std::int32_t delivered = kUnwritten;
    Customer__buy(7, &delivered);
    const Tables before = Tables::now();
    for (std::uint32_t good = 0; good <= kLastGood; ++good) {
        std::int32_t price = kUnwritten;
        Customer__pricequery(good, &price);
        EXPECT_EQ(price, good == 2 ? 11 : 1) << "good " << good;
    }
    EXPECT_TRUE(Tables::now() == before);
}

TEST_F(CustomerModule, InitialisationAgainForgetsPurchasesAndPrices) {
    std::int32_t delivered = kUnwritten;
    for (std::uint32_t good = 0; good <= kLastGood; ++good) {
        Customer__setprice(good, static_cast<std::int32_t>(good) - 3);
        Customer__buy(good, &delivered);
    }
    Customer__INITIALISATION();
    Tables expected{};
    expected.limit.fill(10);
    expected.price.fill(1);
    EXPECT_TRUE(Tables::now() == expected);
}

// Out of range, or with nowhere to write the price, a call touches nothing:
// no table entry and not the caller's output.
TEST_F(CustomerModule, OutOfRangeGoodOrNullOutputChangesNothing) {
    Customer__setprice(5, 8);
    const Tables before = Tables::now();
    constexpr std::uint32_t kBadGoods[] = {11, 12, 0x80000000U,
                                           std::numeric_limits<std::uint32_t>::max()};
    for (const std::uint32_t good : kBadGoods) {
        SCOPED_TRACE(good);
        Customer__setprice(good, 3);
        std::int32_t price = kUnwritten;
        Customer__pricequery(good, &price);
        EXPECT_EQ(price, kUnwritten);
        Customer__buy(good, &price);
        EXPECT_EQ(price, kUnwritten);
        EXPECT_TRUE(Tables::now() == before);
    }
    Customer__pricequery(5, nullptr);
    Customer__buy(5, nullptr);
    EXPECT_TRUE(Tables::now() == before) << "a buy with no output records no purchase";
}

// The scenario prices good 1 at what it prints as the price delivered: the
// second line of its output.
std::int32_t scenario_price() {
    const char* second_line = std::strchr(kExpectedOutput, '\n');
    return second_line == nullptr ? -1 : static_cast<std::int32_t>(std::atoi(second_line + 1));
}

// The program's own scenario, run in-process: its output cannot show whether
// it initialised the module or which good it priced, but the tables can.
// The tables are first filled with values no operation would leave, so a
// scenario that skips the initialisation cannot pass on what came before.
TEST(Scenario, InitialisesThenPricesAndBuysGoodOne) {
    Customer__limit.fill(-1);
    Customer__price_i.fill(7);
    Customer__purchases_i.fill(true);
    EXPECT_EQ(customer_main(), 0);
    Tables expected{};
    expected.limit.fill(10);
    expected.price.fill(1);
    expected.price[1] = scenario_price();
    expected.purchases[1] = true;
    EXPECT_TRUE(Tables::now() == expected);
}

}  // namespace
