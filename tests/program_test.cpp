#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The command that starts the program: its path, behind an emulator's command
// when the program is for another CPU. Taken from the command line.
std::vector<std::string> program_command;

constexpr const char* printed_text = "-345678910";
constexpr int printed_status = 10;
// EOF returned from main, as the platform reports it.
constexpr int failure_status = 255;

// Where the program's standard output goes. A broken pipe has no reader left,
// and a full pipe is non-blocking with no room, so the write fails at once.
enum class Output { Pipe, RegularFile, DevFull, Closed, BrokenPipe, FullPipe };

struct Launch {
    const char* name;
    std::vector<std::string> arguments;
    Output output;
    const char* expected_output;
    int expected_status;
};

std::ostream& operator<<(std::ostream& out, const Launch& launch)
{
    return out << launch.name;
}

struct Outcome {
    std::string output;
    std::string errors;
    int status;
};

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    [[nodiscard]] int get() const { return descriptor_; }
    void reset()
    {
        ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_;
};

class FileActions {
public:
    FileActions() { ::posix_spawn_file_actions_init(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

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

// Ignores SIGPIPE while it lives. A child inherits the disposition, so its
// write to a pipe with no reader fails with EPIPE instead of ending it.
class BrokenPipeSignalIgnored {
public:
    BrokenPipeSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &saved_);
    }
    BrokenPipeSignalIgnored(const BrokenPipeSignalIgnored&) = delete;
    BrokenPipeSignalIgnored& operator=(const BrokenPipeSignalIgnored&) = delete;
    ~BrokenPipeSignalIgnored() { ::sigaction(SIGPIPE, &saved_, nullptr); }

private:
    struct sigaction saved_ {};
};

// Writes to a non-blocking descriptor until it has no room; returns the count.
std::size_t fill(int descriptor)
{
    const std::string chunk(4096, 'x');
    std::size_t written = 0;
    for (;;) {
        const ssize_t count = ::write(descriptor, chunk.data(), chunk.size());
        if (count > 0) {
            written += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            EXPECT_EQ(errno, EAGAIN);
            return written;
        }
    }
}

bool writes_to_pipe(Output output)
{
    return output == Output::Pipe || output == Output::BrokenPipe || output == Output::FullPipe;
}

// Starts the program with the given arguments and standard output, waits for
// it, and returns what reached that output and its standard error, and the
// exit status: 128 plus the signal number when a signal ended it, as a shell
// reports it.
Outcome run_program(const Launch& launch)
{
    if (program_command.empty()) {
        ADD_FAILURE() << "no command to start the program: give it after the test's arguments";
        return {"", "", -1};
    }
    std::vector<std::string> words = program_command;
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    std::transform(words.begin(), words.end(), std::back_inserter(argv),
                   [](std::string& word) { return word.data(); });
    argv.push_back(nullptr);

    FileActions actions;
    int output_ends[2] = {-1, -1};
    if (writes_to_pipe(launch.output)) {
        const int flags = O_CLOEXEC | (launch.output == Output::FullPipe ? O_NONBLOCK : 0);
        EXPECT_EQ(::pipe2(output_ends, flags), 0);
    }
    Descriptor output_read(output_ends[0]);
    Descriptor output_write(output_ends[1]);
    const std::size_t filler = launch.output == Output::FullPipe ? fill(output_write.get()) : 0;
    if (launch.output == Output::BrokenPipe) {
        output_read.reset();
    }

    int error_ends[2] = {-1, -1};
    EXPECT_EQ(::pipe2(error_ends, O_CLOEXEC), 0);
    Descriptor error_read(error_ends[0]);
    Descriptor error_write(error_ends[1]);
    ::posix_spawn_file_actions_adddup2(actions.get(), error_write.get(), STDERR_FILENO);

    std::string file_path =
        (std::filesystem::temp_directory_path() / "decimal-output-XXXXXX").string();
    Descriptor file(launch.output == Output::RegularFile ? ::mkstemp(file_path.data()) : -1);

    switch (launch.output) {
    case Output::Pipe:
    case Output::BrokenPipe:
    case Output::FullPipe:
        ::posix_spawn_file_actions_adddup2(actions.get(), output_write.get(), STDOUT_FILENO);
        break;
    case Output::RegularFile:
        EXPECT_GE(file.get(), 0);
        ::unlink(file_path.c_str());
        ::posix_spawn_file_actions_adddup2(actions.get(), file.get(), STDOUT_FILENO);
        break;
    case Output::DevFull:
        ::posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case Output::Closed:
        ::posix_spawn_file_actions_addclose(actions.get(), STDOUT_FILENO);
        break;
    }

    pid_t child = 0;
    int spawn_error = 0;
    {
        std::optional<BrokenPipeSignalIgnored> ignored;
        if (launch.output == Output::BrokenPipe) {
            ignored.emplace();
        }
        spawn_error = ::posix_spawnp(&child, argv[0], actions.get(), nullptr, argv.data(), environ);
    }
    if (spawn_error != 0) {
        ADD_FAILURE() << "could not start " << words[0] << ": " << std::strerror(spawn_error);
        return {"", "", -1};
    }

    Outcome outcome{"", "", -1};
    output_write.reset();
    error_write.reset();
    if (launch.output == Output::Pipe) {
        outcome.output = read_all(output_read.get());
    }
    outcome.errors = read_all(error_read.get());
    int wait_status = 0;
    EXPECT_EQ(::waitpid(child, &wait_status, 0), child);
    if (WIFEXITED(wait_status)) {
        outcome.status = WEXITSTATUS(wait_status);
    } else if (WIFSIGNALED(wait_status)) {
        outcome.status = 128 + WTERMSIG(wait_status);
    }
    if (launch.output == Output::RegularFile) {
        ::lseek(file.get(), 0, SEEK_SET);
        outcome.output = read_all(file.get());
    }
    if (launch.output == Output::FullPipe) {
        outcome.output = read_all(output_read.get()).substr(filler);
    }
    return outcome;
}

class Program : public ::testing::TestWithParam<Launch> {};

TEST_P(Program, WritesTextAndExitsWithStatus)
{
    const Launch& launch = GetParam();
    const Outcome outcome = run_program(launch);
    EXPECT_EQ(outcome.output, launch.expected_output);
    EXPECT_EQ(outcome.status, launch.expected_status);
    // The program has no messages: anything here came from a failed start.
    EXPECT_EQ(outcome.errors, "");
}

// Arguments are ignored, including ones that look like options or formats.
std::vector<std::string> many_arguments()
{
    return {"", "-h", "--help", "--version", "-", "--", "%s%n%d%%", " ", "-345678910"};
}

INSTANTIATE_TEST_SUITE_P(
    Launches, Program,
    ::testing::Values(
        Launch{"NoArgumentsIntoPipe", {}, Output::Pipe, printed_text, printed_status},
        Launch{"ManyArgumentsIntoPipe", many_arguments(), Output::Pipe, printed_text,
               printed_status},
        Launch{"NoArgumentsIntoFile", {}, Output::RegularFile, printed_text, printed_status},
        Launch{"ManyArgumentsIntoFile", many_arguments(), Output::RegularFile, printed_text,
               printed_status},
        Launch{"IntoFullDevice", {}, Output::DevFull, "", failure_status},
        Launch{"IntoClosedOutput", {}, Output::Closed, "", failure_status},
        Launch{"IntoPipeWithNoReader", {}, Output::BrokenPipe, "", failure_status},
        Launch{"IntoFullNonBlockingPipe", {}, Output::FullPipe, "", failure_status}),
    [](const ::testing::TestParamInfo<Launch>& row) { return std::string(row.param.name); });

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    program_command.assign(argv + 1, argv + argc);
    return RUN_ALL_TESTS();
}
