// The process runner on POSIX systems: posix_spawn with file actions that set
// up the child's standard streams, and waitpid. In a cross build the program
// is a foreign binary, so the runner starts it through the build's emulator
// rather than rely on the kernel to know its format; a WebAssembly program it
// starts through the project's WASI runner, scripts/wasi, for the same reason.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "process.h"

extern char** environ;  // POSIX leaves declaring it to the program

namespace process {

const char* const kNewline = "\n";
const std::size_t kLongArgument = 100000;

namespace {

// The command that runs a program built for another processor, put in front
// of the program's own; empty in a native build.
const std::vector<std::string> kEmulator = {CUSTOMER_EMULATOR};

// Whether the program is a WebAssembly module, whose first four bytes are
// "\0asm".
bool is_webassembly(const std::string& program) {
    std::ifstream file(program, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && std::memcmp(magic, "\0asm", sizeof magic) == 0;
}

// The words put in front of the program's own to start it.
std::vector<std::string> runner(const std::string& program) {
    if (is_webassembly(program)) {
        return {CUSTOMER_WASI_RUNNER};
    }
    return kEmulator;
}

// What a child exits with when posix_spawn could not exec the program. Under
// an emulator, posix_spawn's vfork becomes a fork and the exec's error can no
// longer reach the caller, so this status, with nothing said, is all it shows.
constexpr int kNotStarted = 127;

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
// Returns -1, with errno set, where that cannot be done.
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
    const int saved = errno;
    close(master);
    errno = saved;
    return slave;
}

// A pipe with no reader; returns its writing end, or -1.
int broken_pipe() {
    int ends[2];
    if (pipe(ends) != 0) {
        return -1;
    }
    close(ends[0]);
    return ends[1];
}

}  // namespace

std::string unsupported(const std::string& program, Stdout where) {
    switch (where) {
        case Stdout::FullDisk:
            if (access("/dev/full", W_OK) != 0) {
                return "this system has no writable /dev/full";
            }
            break;
        case Stdout::HungUpTerminal: {
            const int terminal = hung_up_terminal();
            if (terminal < 0) {
                return std::string("this system gives no pseudo-terminal: ") + std::strerror(errno);
            }
            close(terminal);
            break;
        }
        case Stdout::Closed:
            if (is_webassembly(program)) {
                return "Node, which runs WebAssembly here, gives a program started with no "
                       "standard output /dev/null in its place";
            }
            break;
        case Stdout::Captured:
        case Stdout::BrokenPipe:
            break;
    }
    return "";
}

Outcome run(const std::string& program, const std::vector<std::string>& args, Stdout where) {
    File out(std::tmpfile(), std::fclose);
    File err(std::tmpfile(), std::fclose);
    if (!out || !err) {
        ADD_FAILURE() << "cannot make temporary files: " << std::strerror(errno);
        return {};
    }
    int target = -1;  // a descriptor made for this run, closed once the child has it
    if (where == Stdout::HungUpTerminal || where == Stdout::BrokenPipe) {
        target = where == Stdout::HungUpTerminal ? hung_up_terminal() : broken_pipe();
        if (target < 0) {
            ADD_FAILURE() << "cannot set up standard output: " << std::strerror(errno);
            return {};
        }
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    switch (where) {
        case Stdout::Captured:
            posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), STDOUT_FILENO);
            break;
        case Stdout::FullDisk:
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
            break;
        case Stdout::Closed:
            posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
            break;
        case Stdout::HungUpTerminal:
        case Stdout::BrokenPipe:
            posix_spawn_file_actions_adddup2(&actions, target, STDOUT_FILENO);
            break;
    }
    posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), STDERR_FILENO);

    std::vector<std::string> owned = runner(program);
    owned.push_back(program);
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : owned) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    // With a broken pipe the child starts with SIGPIPE ignored, as the services
    // a service manager starts usually do, so that its write fails with EPIPE
    // instead of ending it. A child inherits an ignored signal across exec.
    struct sigaction old_sigpipe {};
    if (where == Stdout::BrokenPipe) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &old_sigpipe);
    }
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    if (where == Stdout::BrokenPipe) {
        sigaction(SIGPIPE, &old_sigpipe, nullptr);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (target >= 0) {
        close(target);
    }
    if (spawned != 0) {
        ADD_FAILURE() << "cannot run " << program << ": " << std::strerror(spawned);
        return {};
    }
    int wstatus = 0;
    if (waitpid(pid, &wstatus, 0) != pid) {
        ADD_FAILURE() << "cannot wait for " << program << ": " << std::strerror(errno);
        return {};
    }

    Outcome outcome;
    outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    outcome.out = contents(out.get());
    outcome.err = contents(err.get());
    if (outcome.status == kNotStarted && outcome.out.empty() && outcome.err.empty()) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": it exited with status " << kNotStarted
                      << " and said nothing, as when the exec fails";
        return {};
    }
    return outcome;
}

}  // namespace process
