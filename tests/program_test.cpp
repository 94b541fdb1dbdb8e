// The program end to end: the binary the build produced, run as a user runs
// it, with its output compared byte for byte.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern char** environ;  // POSIX leaves declaring it to the program

namespace {

enum class Stdout { Captured, DevFull, Closed, HungUpTerminal };

struct Outcome {
    int status = -1;  // the exit status, or -1 when the process did not exit normally
    std::string out;
    std::string err;
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, n);
    }
    return text;
}

// Opens the slave side of a pseudo-terminal and closes its master, as when a
// remote session drops: every write to the slave then fails with EIO. A
// terminal is line buffered, so each line is written, and fails, as it is put.
// Returns -1 where the platform has no pseudo-terminals.
int hung_up_terminal() {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        return -1;
    }
    int slave = -1;
    if (grantpt(master) == 0 && unlockpt(master) == 0) {
        if (const char* name = ptsname(master)) {
            slave = open(name, O_WRONLY | O_NOCTTY);
        }
    }
    close(master);
    return slave;
}

// Runs the program with standard input from /dev/null and the given standard
// output; standard output and error go to temporary files, read afterwards.
Outcome run_customer(const std::vector<std::string>& args, Stdout where = Stdout::Captured) {
    File out(std::tmpfile(), std::fclose);
    File err(std::tmpfile(), std::fclose);
    if (!out || !err) {
        ADD_FAILURE() << "cannot make temporary files";
        return {};
    }
    const int terminal = where == Stdout::HungUpTerminal ? hung_up_terminal() : -1;
    if (where == Stdout::HungUpTerminal && terminal < 0) {
        ADD_FAILURE() << "cannot make a hung-up terminal";
        return {};
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    switch (where) {
        case Stdout::Captured:
            posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), STDOUT_FILENO);
            break;
        case Stdout::DevFull:
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
            break;
        case Stdout::Closed:
            posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
            break;
        case Stdout::HungUpTerminal:
            posix_spawn_file_actions_adddup2(&actions, terminal, STDOUT_FILENO);
            break;
    }
    posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), STDERR_FILENO);

    std::string program = CUSTOMER_BINARY;
    std::vector<char*> argv{program.data()};
    std::vector<std::string> owned(args);
    for (std::string& arg : owned) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (terminal >= 0) {
        close(terminal);
    }
    if (spawned != 0) {
        ADD_FAILURE() << "cannot run " << program << ": " << std::strerror(spawned);
        return {};
    }
    int wstatus = 0;
    if (waitpid(pid, &wstatus, 0) != pid) {
        ADD_FAILURE() << "cannot wait for " << program;
        return {};
    }

    Outcome outcome;
    outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    outcome.out = contents(out.get());
    outcome.err = contents(err.get());
    return outcome;
}

TEST(Program, PrintsBannerAndDeliveredPriceWhateverTheArguments) {
    const std::vector<std::vector<std::string>> argument_lists = {
        {},
        {"--help"},
        {"-v", "--version", "1", "10"},
        {"", " ", "%d%s%n", "\n"},
        {std::string(100000, 'x')},
    };
    for (std::size_t i = 0; i < argument_lists.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "argument list " << i);
        const std::vector<std::string>& args = argument_lists[i];
        const Outcome run = run_customer(args);
        EXPECT_EQ(run.out, "STARTING...!\n9\n");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0);
    }
}

TEST(Program, FullDiskIsReportedAsFailure) {
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "this platform has no writable /dev/full";
    }
    const Outcome run = run_customer({}, Stdout::DevFull);
    EXPECT_EQ(run.err, "customer: write error: No space left on device\n");
    EXPECT_EQ(run.status, 1);
}

TEST(Program, ClosedStandardOutputIsReportedAsFailure) {
    const Outcome run = run_customer({}, Stdout::Closed);
    EXPECT_EQ(run.err.rfind("customer: write error: ", 0), 0U) << run.err;
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.status, -1) << "the program must fail cleanly, not crash";
}

// On a terminal nothing is left in the buffer for the final flush to fail on;
// only the stream's error indicator shows that the lines were lost.
TEST(Program, HungUpTerminalIsReportedAsFailure) {
    const int probe = hung_up_terminal();
    if (probe < 0) {
        GTEST_SKIP() << "this platform has no pseudo-terminals";
    }
    close(probe);
    const Outcome run = run_customer({}, Stdout::HungUpTerminal);
    EXPECT_EQ(run.err, "customer: write error: Input/output error\n");
    EXPECT_EQ(run.status, 1);
}

}  // namespace
