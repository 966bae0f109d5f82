// Runs the real ostrane.exe with the fake engine beside it, as a user would
// start it, and reads what the fake engine saw from its output.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Keeps the trailing backslash, so a file name can be appended directly: "C:\tests\a.exe" gives
// "C:\tests\".
std::wstring folderOfThisProgram() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// Binary mode keeps line ends as the program wrote them, so the exact comparisons see each byte.
std::string contentsOf(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

// The handle must be inheritable for the started program to write to it. CREATE_ALWAYS empties
// what an earlier run left.
HANDLE inheritableFile(const std::wstring& path) {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_TEMPORARY, nullptr);
}

struct ProgramRun {
  DWORD exitCode;
  std::string out;
  std::string err;
};

// Starts ostrane.exe with arguments while FAKE_ENGINE_CREATION is creation.
ProgramRun runOstrane(const std::wstring& arguments, const char* creation) {
  const std::wstring folder = folderOfThisProgram();
  const std::wstring outPath = folder + L"ostrane_out.txt", errPath = folder + L"ostrane_err.txt";
  HANDLE out = inheritableFile(outPath), err = inheritableFile(errPath);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = out;
  startup.hStdError = err;
  // The first word of a command line is the program's own name, so the arguments follow it.
  // CreateProcessW may write into this buffer, which therefore cannot be a constant.
  std::wstring commandLine = L"ostrane.exe " + arguments;
  // The program gets a copy of the environment as it starts, so the variable is needed only around
  // that call and is removed whether or not it succeeds.
  SetEnvironmentVariableA("FAKE_ENGINE_CREATION", creation);
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW((folder + L"ostrane.exe").c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                     DETACHED_PROCESS, nullptr, folder.c_str(), &startup, &process);
  SetEnvironmentVariableA("FAKE_ENGINE_CREATION", nullptr);
  CloseHandle(out);
  CloseHandle(err);
  // This exit code stays when the program does not start or runs past 60 seconds; the 99 given to
  // TerminateProcess is not reported. Both tests then fail on the exit code.
  ProgramRun run{~0u, {}, {}};
  if (!started) return run;
  // The output is read only after the program has ended, when it can add nothing more.
  if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &run.exitCode);
  } else {
    TerminateProcess(process.hProcess, 99);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  run.out = contentsOf(outPath);
  run.err = contentsOf(errPath);
  return run;
}

// Three arguments after parsing: the quotes join two words into one, and the empty pair makes an
// argument of no characters.
const wchar_t threeArguments[] = LR"(word "two words" "")";
// Starts after the size in the log line, which depends on the monitor's DPI and the window's
// frame.
const char engineSawThreeArguments[] = ", top level hidden, arguments [word] [two words] []\n";

TEST(OstraneProgramTest, WithoutAnEngineExitsWithOneAndNeverShowsTheWindow) {
  const ProgramRun run = runOstrane(threeArguments, "fails");
  EXPECT_EQ(run.exitCode, 1u);
  EXPECT_NE(run.out.find(engineSawThreeArguments), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("shown"), std::string::npos) << run.out;
  // The fake engine writes this line itself, so an exact match shows that the host printed
  // nothing.
  EXPECT_EQ(run.err, "Failed to create view controller.\n") << "the host adds nothing of its own";
}

TEST(OstraneProgramTest, HandsTheArgumentsToTheEngineAndExitsWithZeroWhenTheWindowCloses) {
  const ProgramRun run = runOstrane(threeArguments, "closes");
  EXPECT_EQ(run.exitCode, 0u) << run.out << run.err;
  EXPECT_NE(run.out.find(engineSawThreeArguments), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("destroy controller\n"), std::string::npos) << run.out;
}

}  // namespace
