#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The command that starts the program: its path, behind an emulator's command
// when the program is for another CPU. Taken from the command line.
std::vector<std::string> program_command;

// What the program prints and its status, as every test that launches it
// expects them (program-expectations.cmake).
constexpr std::string_view printed_text = DECIMAL_EXPECTED_TEXT;
constexpr int printed_status = DECIMAL_EXPECTED_STATUS;
// The status for text the program could not write.
constexpr int failure_status = DECIMAL_LOST_OUTPUT_STATUS;
// Death by a signal, as a shell reports it.
constexpr int broken_pipe_status = 128 + SIGPIPE;
constexpr int file_too_large_status = 128 + SIGXFSZ;

// Where the program's standard output goes. With no reader, a pipe's write
// fails (or raises SIGPIPE); a full pipe is non-blocking with no room, so the
// write fails at once.
enum class Output { Pipe, File, Terminal, DevFull, Closed, PipeWithNoReader, FullPipe };

struct Launch {
    const char* name = "";
    Output output = Output::Pipe;
    std::vector<std::string> arguments = {};
    bool empty_environment = false;
    // For a file: the largest file the program may write. A write past it
    // raises SIGXFSZ, which ends the program unless it is ignored; ignored,
    // the write fails instead.
    std::optional<rlim_t> file_size_limit = std::nullopt;
    bool ignore_file_size_signal = true;
    bool ignore_broken_pipe_signal = false;
    // Standard output unbuffered, through stdbuf, so that printf itself fails
    // where buffered output would fail only at the flush.
    bool unbuffered = false;
};

// stdbuf unbuffers a program by preloading a library into it, which works
// only for a dynamic program run natively; a sanitizer's runtime refuses to
// load after it. A static program stays buffered, which the same checks hold
// for.
constexpr const char* stdbuf_path = "/usr/bin/stdbuf";
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

bool unbuffered_output_available()
{
    return program_command.size() == 1 && !sanitized && ::access(stdbuf_path, X_OK) == 0;
}

struct Outcome {
    // What reached the output, where it can be read back.
    std::optional<std::string> output;
    std::string errors;
    int status;
};

class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }
    [[nodiscard]] int get() const { return descriptor_; }
    void reset(int descriptor = -1)
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = descriptor;
    }

private:
    int descriptor_;
};

// Reads until end of file, or until a terminator's master reports that no
// one holds the terminal open any more (EIO).
std::string read_all(int descriptor)
{
    std::string text;
    char chunk[256];
    for (;;) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count > 0) {
            text.append(chunk, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

bool make_pipe(Descriptor& read_end, Descriptor& write_end, int flags)
{
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | flags) != 0) {
        ADD_FAILURE() << "pipe2: " << std::strerror(errno);
        return false;
    }
    read_end.reset(ends[0]);
    write_end.reset(ends[1]);
    return true;
}

// Writes to a non-blocking descriptor until it has no room.
void fill(int descriptor)
{
    const std::string chunk(4096, 'x');
    while (::write(descriptor, chunk.data(), chunk.size()) > 0 || errno == EINTR) {
    }
    EXPECT_EQ(errno, EAGAIN);
}

// A pseudo-terminal: the master to read back from, and the terminal itself.
bool open_terminal(Descriptor& master, Descriptor& terminal)
{
    master.reset(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (master.get() < 0 || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0) {
        return false;
    }
    const char* const name = ::ptsname(master.get());
    terminal.reset(name == nullptr ? -1 : ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC));
    return terminal.get() >= 0;
}

bool terminal_available()
{
    Descriptor master;
    Descriptor terminal;
    return open_terminal(master, terminal);
}

// In the child, before exec: what the launch asks of the process, then the
// program. The test is one thread, so the child may call what it likes; a
// failure is reported on standard error, which the parent expects empty.
[[noreturn]] void start_program(const Launch& launch, int output, int errors,
                                std::vector<char*>& argv)
{
    auto fail = [](const char* step) {
        const char* const reason = std::strerror(errno);
        [[maybe_unused]] const ssize_t step_written =
            ::write(STDERR_FILENO, step, std::strlen(step));
        [[maybe_unused]] const ssize_t reason_written =
            ::write(STDERR_FILENO, reason, std::strlen(reason));
        ::_exit(127);
    };
    if (::dup2(errors, STDERR_FILENO) < 0) {
        ::_exit(127);
    }
    if (launch.output == Output::Closed) {
        ::close(STDOUT_FILENO);
    } else if (::dup2(output, STDOUT_FILENO) < 0) {
        fail("dup2: ");
    }
    static_cast<void>(::signal(SIGPIPE, launch.ignore_broken_pipe_signal ? SIG_IGN : SIG_DFL));
    if (launch.file_size_limit) {
        const rlimit limit{*launch.file_size_limit, *launch.file_size_limit};
        static_cast<void>(::signal(SIGXFSZ, launch.ignore_file_size_signal ? SIG_IGN : SIG_DFL));
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            fail("setrlimit: ");
        }
    }
    char* no_environment[] = {nullptr};
    ::execve(argv[0], argv.data(), launch.empty_environment ? no_environment : environ);
    fail("execve: ");
    ::_exit(127);
}

// Opens what the launch sends the program's output to: `output` for the
// child, and `readable`, where the output can be read back.
bool open_output(Output kind, Descriptor& readable, Descriptor& output)
{
    switch (kind) {
    case Output::Pipe:
        return make_pipe(readable, output, 0);
    case Output::PipeWithNoReader:
        if (!make_pipe(readable, output, 0)) {
            return false;
        }
        readable.reset();
        return true;
    case Output::FullPipe:
        if (!make_pipe(readable, output, O_NONBLOCK)) {
            return false;
        }
        fill(output.get());
        return true;
    case Output::File: {
        std::string path = ::testing::TempDir() + "decimal-output-XXXXXX";
        readable.reset(::mkostemp(path.data(), O_CLOEXEC));
        ::unlink(path.c_str());
        output.reset(::dup(readable.get()));
        break;
    }
    case Output::Terminal:
        if (!open_terminal(readable, output)) {
            ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
            return false;
        }
        return true;
    case Output::DevFull:
        output.reset(::open("/dev/full", O_WRONLY | O_CLOEXEC));
        break;
    case Output::Closed:
        return true;
    }
    if (output.get() < 0) {
        ADD_FAILURE() << "could not open the output: " << std::strerror(errno);
        return false;
    }
    return true;
}

// Reads back what reached the output, from the start for a file; nothing
// where it cannot be read.
std::optional<std::string> read_back(Output kind, const Descriptor& readable)
{
    if (kind == Output::File) {
        ::lseek(readable.get(), 0, SEEK_SET);
    }
    if (kind == Output::Pipe || kind == Output::Terminal || kind == Output::File) {
        return read_all(readable.get());
    }
    return std::nullopt;
}

// Starts the program as the launch says, waits for it, and returns what
// reached its output where that can be read, its standard error, and its
// exit status: 128 plus the signal number when a signal ended it, as a shell
// reports it.
Outcome run_program(const Launch& launch)
{
    Outcome outcome{std::nullopt, "", -1};
    if (program_command.empty()) {
        ADD_FAILURE() << "no command to start the program: give it after the test's arguments";
        return outcome;
    }
    std::vector<std::string> words = program_command;
    if (launch.unbuffered) {
        words.insert(words.begin(), {stdbuf_path, "-o0"});
    }
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    std::transform(words.begin(), words.end(), std::back_inserter(argv),
                   [](std::string& word) { return word.data(); });
    argv.push_back(nullptr);

    Descriptor readable;
    Descriptor output;
    Descriptor errors_read;
    Descriptor errors_write;
    if (!open_output(launch.output, readable, output) || !make_pipe(errors_read, errors_write, 0)) {
        return outcome;
    }

    const pid_t child = ::fork();
    if (child == 0) {
        start_program(launch, output.get(), errors_write.get(), argv);
    }
    if (child < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return outcome;
    }
    output.reset();
    errors_write.reset();
    outcome.errors = read_all(errors_read.get());
    int wait_status = 0;
    EXPECT_EQ(::waitpid(child, &wait_status, 0), child);
    if (WIFEXITED(wait_status)) {
        outcome.status = WEXITSTATUS(wait_status);
    } else if (WIFSIGNALED(wait_status)) {
        outcome.status = 128 + WTERMSIG(wait_status);
    }
    outcome.output = read_back(launch.output, readable);
    return outcome;
}

std::ostream& operator<<(std::ostream& out, const Launch& launch)
{
    return out << launch.name;
}

std::string launch_name(const ::testing::TestParamInfo<Launch>& row)
{
    return row.param.name;
}

// Arguments are ignored, including ones that look like options or formats.
std::vector<std::string> many_arguments()
{
    return {"", "-h", "--help", "--version", "-", "--", "%s%n%d%%", " ", "-345678910"};
}

Launch into_file_of_at_most(const char* name, rlim_t bytes)
{
    return {.name = name, .output = Output::File, .file_size_limit = bytes};
}

// File size limits that cut the text: half of it, or all but its last byte.
constexpr std::size_t half_text = printed_text.size() / 2;

std::string text_up_to(std::size_t bytes)
{
    return std::string(printed_text.substr(0, bytes));
}

// Launches whose output takes the text: all of it arrives, with its status.
class Writable : public ::testing::TestWithParam<Launch> {};

TEST_P(Writable, WritesTextAndExitsWithItsStatus)
{
    if (GetParam().output == Output::Terminal && !terminal_available()) {
        GTEST_SKIP() << "no pseudo-terminal here";
    }
    const Outcome outcome = run_program(GetParam());
    EXPECT_EQ(outcome.output, printed_text);
    EXPECT_EQ(outcome.status, printed_status);
    // The program has no messages: anything here came from a failed start.
    EXPECT_EQ(outcome.errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Launches, Writable,
    ::testing::Values(
        Launch{.name = "IntoPipe", .output = Output::Pipe},
        Launch{.name = "IntoFile", .output = Output::File},
        Launch{.name = "IntoTerminal", .output = Output::Terminal},
        Launch{
            .name = "ManyArgumentsIntoPipe", .output = Output::Pipe, .arguments = many_arguments()},
        Launch{
            .name = "ManyArgumentsIntoFile", .output = Output::File, .arguments = many_arguments()},
        Launch{.name = "EmptyEnvironment", .output = Output::Pipe, .empty_environment = true},
        into_file_of_at_most("FileSizeLimitOfTheText", printed_text.size())),
    launch_name);

// Launches whose output cannot take the whole text: status 255 and no message,
// or death by SIGPIPE where that signal is left at its default.
struct Failure {
    Launch launch;
    // What reached the output, where it can be read back.
    std::optional<std::string> left_behind;
    int status;
};

std::ostream& operator<<(std::ostream& out, const Failure& failure)
{
    return out << failure.launch;
}

class Unwritable : public ::testing::TestWithParam<Failure> {};

TEST_P(Unwritable, FailsWithStatusAndNoMessage)
{
    const Failure& failure = GetParam();
    if (failure.launch.unbuffered && !unbuffered_output_available()) {
        GTEST_SKIP() << "standard output cannot be unbuffered here";
    }
    const Outcome outcome = run_program(failure.launch);
    EXPECT_EQ(outcome.output, failure.left_behind);
    EXPECT_EQ(outcome.status, failure.status);
    EXPECT_EQ(outcome.errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Launches, Unwritable,
    ::testing::Values(
        Failure{
            {.name = "IntoFullDevice", .output = Output::DevFull}, std::nullopt, failure_status},
        Failure{{.name = "UnbufferedIntoFullDevice", .output = Output::DevFull, .unbuffered = true},
                std::nullopt,
                failure_status},
        Failure{
            {.name = "IntoClosedOutput", .output = Output::Closed}, std::nullopt, failure_status},
        Failure{{.name = "IntoPipeWithNoReader",
                 .output = Output::PipeWithNoReader,
                 .ignore_broken_pipe_signal = true},
                std::nullopt,
                failure_status},
        Failure{{.name = "IntoPipeWithNoReaderSignalAtDefault", .output = Output::PipeWithNoReader},
                std::nullopt,
                broken_pipe_status},
        Failure{{.name = "IntoFullNonBlockingPipe", .output = Output::FullPipe},
                std::nullopt,
                failure_status},
        Failure{into_file_of_at_most("FileSizeLimitOfZero", 0), "", failure_status},
        Failure{into_file_of_at_most("FileSizeLimitOfHalf", half_text), text_up_to(half_text),
                failure_status},
        Failure{into_file_of_at_most("FileSizeLimitOfAllButOne", printed_text.size() - 1),
                text_up_to(printed_text.size() - 1), failure_status},
        Failure{{.name = "FileSizeLimitOfHalfSignalAtDefault",
                 .output = Output::File,
                 .file_size_limit = half_text,
                 .ignore_file_size_signal = false},
                text_up_to(half_text),
                file_too_large_status}),
    [](const ::testing::TestParamInfo<Failure>& row) {
        return std::string(row.param.launch.name);
    });

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    program_command.assign(argv + 1, argv + argc);
    return RUN_ALL_TESTS();
}
