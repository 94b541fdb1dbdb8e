// The program end to end: run as a user runs it, with its output compared byte
// for byte. The program is the one the build produced, unless CUSTOMER_PROGRAM
// names another when the tests run, such as the program unpacked from a
// release archive: the same cases then meet what ships.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "expected_output.h"
#include "process.h"

namespace {

using process::Stdout;

// The text of whole lines as the platform's text streams write them.
std::string lines(const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& line : texts) {
        text += line + process::kNewline;
    }
    return text;
}

// The program's whole output, its lines ended as the platform's text streams
// end them.
std::string expected_output() {
    std::string text;
    for (const char c : std::string(kExpectedOutput)) {
        text += c == '\n' ? std::string(process::kNewline) : std::string(1, c);
    }
    return text;
}

std::string program_under_test() {
    const char* named = std::getenv("CUSTOMER_PROGRAM");
    return named != nullptr && *named != '\0' ? named : CUSTOMER_BINARY;
}

process::Outcome run_customer(const std::vector<std::string>& args, Stdout where) {
    return process::run(program_under_test(), args, where);
}

TEST(Program, PrintsBannerAndDeliveredPriceWhateverTheArguments) {
    const std::vector<std::vector<std::string>> argument_lists = {
        {},
        {"--help"},
        {"-v", "--version", "1", "10"},
        {"", " ", "%d%s%n", "\n", "\"quoted\"", "back\\slash\\"},
        {std::string(process::kLongArgument, 'x')},
    };
    for (std::size_t i = 0; i < argument_lists.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "argument list " << i);
        const process::Outcome run = run_customer(argument_lists[i], Stdout::Captured);
        EXPECT_EQ(run.out, expected_output());
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0);
    }
}

// Each way of losing the output is a failure, not a success: status 1 and one
// line on standard error that says why.
struct Fault {
    const char* name;
    Stdout where;
    const char* reason;  // the reason the line must give, or nullptr for any
};

void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

class ProgramFault : public testing::TestWithParam<Fault> {};

TEST_P(ProgramFault, IsReportedAsFailure) {
    const Fault& fault = GetParam();
    const std::string why_not = process::unsupported(program_under_test(), fault.where);
    if (!why_not.empty()) {
        GTEST_SKIP() << why_not;
    }
    const process::Outcome run = run_customer({}, fault.where);
    EXPECT_EQ(run.status, 1) << "-1 means the program did not exit normally";
    const std::string prefix = "customer: write error: ";
    if (fault.reason != nullptr) {
        EXPECT_EQ(run.err, lines({prefix + fault.reason}));
    } else {
        EXPECT_EQ(run.err.rfind(prefix, 0), 0U) << run.err;
    }
}

// A terminal is line buffered: nothing is left in the buffer for the final
// flush to fail on, so only the stream's error indicator shows the loss. The
// reason for a closed output, a hung-up terminal or a broken pipe is worded
// by the C runtime: a hung-up terminal is glibc's "Input/output error" and
// WASI libc's "I/O error"; on Windows a broken pipe reads "Invalid argument".
const Fault kFaults[] = {
    {"FullDisk", Stdout::FullDisk, "No space left on device"},
    {"Closed", Stdout::Closed, nullptr},
    {"HungUpTerminal", Stdout::HungUpTerminal, nullptr},
    {"BrokenPipe", Stdout::BrokenPipe, nullptr},
};

INSTANTIATE_TEST_SUITE_P(LostOutput, ProgramFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
