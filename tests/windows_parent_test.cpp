// The program launched as a Windows parent launches it: by CreateProcess,
// its status read whole by GetExitCodeProcess, as cmd's %ERRORLEVEL% and
// PowerShell's $LASTEXITCODE read it. A POSIX parent keeps only the status's
// low byte, so a program that returned -1 would look right to it alone.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

namespace {

// The program's path, taken from the command line (none to list the tests).
std::string program_path;

// What the program prints and its statuses, as every test that launches it
// expects them (program-expectations.cmake).
constexpr const char* printed_text = DECIMAL_EXPECTED_TEXT;
constexpr DWORD printed_status = DECIMAL_EXPECTED_STATUS;
constexpr DWORD lost_output_status = DECIMAL_LOST_OUTPUT_STATUS;

class Handle {
public:
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { close(); }
    HANDLE* receive() { return &handle_; }
    HANDLE get() const { return handle_; }
    void close()
    {
        if (handle_ != nullptr) {
            CloseHandle(handle_);
            handle_ = nullptr;
        }
    }

private:
    HANDLE handle_ = nullptr;
};

// A pipe whose writing end a child inherits and whose reading end it does not.
struct Pipe {
    Handle reader;
    Handle writer;
    Pipe()
    {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        EXPECT_TRUE(CreatePipe(reader.receive(), writer.receive(), &inheritable, 0));
        EXPECT_TRUE(SetHandleInformation(reader.get(), HANDLE_FLAG_INHERIT, 0));
    }
};

// Runs the program with the given standard output (none, when null) and
// returns its exit code.
DWORD run_program(HANDLE output)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::string command_line = '"' + program_path + '"';
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        ADD_FAILURE() << "CreateProcess(" << command_line << ") failed: " << GetLastError();
        return 0;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    EXPECT_TRUE(GetExitCodeProcess(process.hProcess, &status));
    CloseHandle(process.hProcess);
    return status;
}

TEST(WindowsParent, ReadsTheTextAndItsLength)
{
    Pipe pipe;
    const DWORD status = run_program(pipe.writer.get());
    pipe.writer.close();
    std::string text;
    char buffer[64];
    DWORD count = 0;
    while (ReadFile(pipe.reader.get(), buffer, sizeof buffer, &count, nullptr) && count > 0) {
        text.append(buffer, count);
    }
    EXPECT_EQ(text, printed_text);
    EXPECT_EQ(status, printed_status);
}

TEST(WindowsParent, ReadsTheLostOutputStatusFromAPipeWithNoReader)
{
    Pipe pipe;
    pipe.reader.close();
    EXPECT_EQ(run_program(pipe.writer.get()), lost_output_status);
}

TEST(WindowsParent, ReadsTheLostOutputStatusWithNoOutputHandle)
{
    EXPECT_EQ(run_program(nullptr), lost_output_status);
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc == 2) {
        program_path = argv[1];
    }
    return RUN_ALL_TESTS();
}
