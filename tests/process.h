// Runs a program the way a user does: with given arguments, standard input
// from the null device and a chosen standard output; waits for it and
// collects its exit status and what it wrote. Each platform has its own
// implementation behind this interface, so the tests above it have no #ifdef.

#ifndef CUSTOMER_TESTS_PROCESS_H
#define CUSTOMER_TESTS_PROCESS_H

#include <cstddef>
#include <string>
#include <vector>

namespace process {

// Where the program's standard output goes. All but Captured lose the output.
enum class Stdout {
    Captured,        // a temporary file, read back afterwards
    FullDisk,        // a device on which every write fails for lack of space
    Closed,          // no standard output at all
    HungUpTerminal,  // a terminal whose other side has gone
    BrokenPipe,      // a pipe whose reading end was closed before the program ran
};

struct Outcome {
    int status = -1;  // the exit status, or -1 when the process did not exit normally
    std::string out;  // what reached standard output, with Stdout::Captured
    std::string err;  // what reached standard error, always captured
};

// The line end that the platform's text streams write.
extern const char* const kNewline;

// The length of an argument that is long by any measure yet fits on the
// platform's command line.
extern const std::size_t kLongArgument;

// Why this platform, or what runs the program on it, cannot give the program
// such a standard output, or an empty string when it can.
std::string unsupported(const std::string& program, Stdout where);

// Runs the program and waits for it. A failure to set up the run is reported
// to GoogleTest and gives an Outcome with status -1.
Outcome run(const std::string& program, const std::vector<std::string>& args, Stdout where);

}  // namespace process

#endif  // CUSTOMER_TESTS_PROCESS_H
