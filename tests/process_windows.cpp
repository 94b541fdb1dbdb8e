// The process runner on Windows: CreateProcess with the child's standard
// handles given in its start-up information, and WaitForSingleObject.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "process.h"

namespace process {

const char* const kNewline = "\r\n";  // the C runtime's text mode
// A command line holds at most 32767 characters, the program's path included.
const std::size_t kLongArgument = 30000;

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// CreateFile reports failure with INVALID_HANDLE_VALUE, the others with null.
Handle owned(HANDLE handle) { return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle); }

SECURITY_ATTRIBUTES inheritable() {
    SECURITY_ATTRIBUTES attributes{};
    attributes.nLength = sizeof attributes;
    attributes.bInheritHandle = TRUE;
    return attributes;
}

// A temporary file that the child can write to and that goes away once closed.
Handle temporary_file() {
    char dir[MAX_PATH + 1];
    char name[MAX_PATH + 1];
    if (GetTempPathA(sizeof dir, dir) == 0 || GetTempFileNameA(dir, "cus", 0, name) == 0) {
        return nullptr;
    }
    SECURITY_ATTRIBUTES attributes = inheritable();
    return owned(CreateFileA(
        name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        &attributes, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
}

std::string contents(HANDLE file) {
    std::string text;
    if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
        return text;
    }
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        text.append(buffer, n);
    }
    return text;
}

// A pipe with no reader; returns its writing end.
Handle broken_pipe() {
    SECURITY_ATTRIBUTES attributes = inheritable();
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &attributes, 0)) {
        return nullptr;
    }
    CloseHandle(read_end);
    return Handle(write_end);
}

// One argument as the C runtime's start-up code splits a command line: in
// quotes when it is empty or holds white space or a quote; a quote escaped
// with a backslash; backslashes doubled where a quote follows them.
std::string quoted(const std::string& arg) {
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) {
        return arg;
    }
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        text += c;
        backslashes = 0;
    }
    text.append(2 * backslashes, '\\');
    return text + "\"";
}

std::string last_error() { return "error " + std::to_string(GetLastError()); }

}  // namespace

std::string unsupported(const std::string& /*program*/, Stdout where) {
    switch (where) {
        case Stdout::FullDisk:
            return "Windows has no device on which every write fails for lack of space";
        case Stdout::HungUpTerminal:
            return "Windows has no terminal that hangs up under a running program";
        case Stdout::Captured:
        case Stdout::Closed:
        case Stdout::BrokenPipe:
            break;
    }
    return "";
}

Outcome run(const std::string& program, const std::vector<std::string>& args, Stdout where) {
    SECURITY_ATTRIBUTES attributes = inheritable();
    const Handle in = owned(CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        &attributes, OPEN_EXISTING, 0, nullptr));
    const Handle out = temporary_file();
    const Handle err = temporary_file();
    if (!in || !out || !err) {
        ADD_FAILURE() << "cannot open the standard streams: " << last_error();
        return {};
    }
    Handle pipe;
    if (where == Stdout::BrokenPipe && !(pipe = broken_pipe())) {
        ADD_FAILURE() << "cannot make a pipe: " << last_error();
        return {};
    }

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.get();
    startup.hStdOutput = where == Stdout::Captured     ? out.get()
                         : where == Stdout::BrokenPipe ? pipe.get()
                                                       : nullptr;  // Closed
    startup.hStdError = err.get();

    std::string command_line = quoted(program);
    for (const std::string& arg : args) {
        command_line += ' ' + quoted(arg);
    }
    PROCESS_INFORMATION child{};
    if (!CreateProcessA(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &child)) {
        ADD_FAILURE() << "cannot run " << program << ": " << last_error();
        return {};
    }
    const Handle process(child.hProcess);
    const Handle thread(child.hThread);
    pipe.reset();

    DWORD code = 0;
    if (WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process.get(), &code)) {
        ADD_FAILURE() << "cannot wait for " << program << ": " << last_error();
        return {};
    }

    Outcome outcome;
    // A crash ends the process with an NTSTATUS error code, 0xC0000000 and up.
    outcome.status = code >= 0xC0000000U ? -1 : static_cast<int>(code);
    outcome.out = contents(out.get());
    outcome.err = contents(err.get());
    return outcome;
}

}  // namespace process
