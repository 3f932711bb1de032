// The program and the DLL as Windows sees them. The program is launched as
// a Windows parent launches it: by CreateProcess, its status read whole by
// GetExitCodeProcess, as cmd's %ERRORLEVEL% and PowerShell's $LASTEXITCODE
// read it. A POSIX parent keeps only the status's low byte, so a program that
// returned -1 would look right to it alone. Each file carries the version
// that the header gives, as Explorer and installers read it.
#include <windows.h>

#include <string>
#include <vector>

#include <decimal/int_to_decimal.h>
#include <gtest/gtest.h>

namespace {

// From the command line (none to list the tests): the program's path, then
// those of the DLLs it loads from this build.
std::string program_path;
std::vector<std::string> built_files;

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

// The version resource's fixed part, as numbers, and its FileVersion text.
struct FileVersion {
    DWORD most_significant = 0;
    DWORD least_significant = 0;
    std::wstring text;
};

FileVersion read_file_version(const std::string& path)
{
    FileVersion version;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
    std::vector<BYTE> resource(size);
    if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, resource.data())) {
        ADD_FAILURE() << path << " has no version resource";
        return version;
    }
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(resource.data(), L"\\", &value, &length) &&
        length == sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        version.most_significant = fixed->dwFileVersionMS;
        version.least_significant = fixed->dwFileVersionLS;
    }
    if (VerQueryValueW(resource.data(), L"\\StringFileInfo\\040904B0\\FileVersion", &value,
                       &length) &&
        length > 0) {
        version.text.assign(static_cast<const wchar_t*>(value), length - 1);
    }
    return version;
}

TEST(VersionResource, GivesTheHeadersVersion)
{
    const std::wstring expected_text = std::to_wstring(DECIMAL_VERSION_MAJOR) + L'.' +
                                       std::to_wstring(DECIMAL_VERSION_MINOR) + L'.' +
                                       std::to_wstring(DECIMAL_VERSION_PATCH);
    std::vector<std::string> files = built_files;
    files.push_back(program_path);
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        const FileVersion version = read_file_version(path);
        EXPECT_EQ(version.most_significant,
                  static_cast<DWORD>(DECIMAL_VERSION_MAJOR << 16 | DECIMAL_VERSION_MINOR));
        EXPECT_EQ(version.least_significant, static_cast<DWORD>(DECIMAL_VERSION_PATCH << 16));
        EXPECT_TRUE(version.text == expected_text);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc >= 2) {
        program_path = argv[1];
        built_files.assign(argv + 2, argv + argc);
    }
    return RUN_ALL_TESTS();
}
