#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* program_path = DECIMAL_PROGRAM_PATH;
constexpr const char* printed_text = "-345678910";
constexpr int printed_status = 10;
// EOF returned from main, as the platform reports it.
constexpr int failure_status = 255;

enum class Output { Pipe, RegularFile, DevFull, Closed };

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

// Starts the program with the given arguments and standard output, waits for
// it, and returns what reached that output and the exit status (-1 when the
// program did not exit normally).
Outcome run_program(const Launch& launch)
{
    std::vector<std::string> words{program_path};
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    std::transform(words.begin(), words.end(), std::back_inserter(argv),
                   [](std::string& word) { return word.data(); });
    argv.push_back(nullptr);

    FileActions actions;
    int pipe_ends[2] = {-1, -1};
    if (launch.output == Output::Pipe) {
        EXPECT_EQ(::pipe2(pipe_ends, O_CLOEXEC), 0);
    }
    Descriptor pipe_read(pipe_ends[0]);
    Descriptor pipe_write(pipe_ends[1]);

    std::string file_path =
        (std::filesystem::temp_directory_path() / "decimal-output-XXXXXX").string();
    Descriptor file(launch.output == Output::RegularFile ? ::mkstemp(file_path.data()) : -1);

    switch (launch.output) {
    case Output::Pipe:
        ::posix_spawn_file_actions_adddup2(actions.get(), pipe_write.get(), STDOUT_FILENO);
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
    const int spawn_error =
        ::posix_spawn(&child, program_path, actions.get(), nullptr, argv.data(), environ);
    EXPECT_EQ(spawn_error, 0) << program_path;
    if (spawn_error != 0) {
        return {"", -1};
    }

    Outcome outcome{"", -1};
    if (launch.output == Output::Pipe) {
        pipe_write.reset();
        outcome.output = read_all(pipe_read.get());
    }
    int wait_status = 0;
    EXPECT_EQ(::waitpid(child, &wait_status, 0), child);
    if (WIFEXITED(wait_status)) {
        outcome.status = WEXITSTATUS(wait_status);
    }
    if (launch.output == Output::RegularFile) {
        ::lseek(file.get(), 0, SEEK_SET);
        outcome.output = read_all(file.get());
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
        Launch{"IntoClosedOutput", {}, Output::Closed, "", failure_status}),
    [](const ::testing::TestParamInfo<Launch>& row) { return std::string(row.param.name); });

}  // namespace
