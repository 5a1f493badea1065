// SPDX-License-Identifier: GPL-3.0-or-later
// exit_code.exe PROGRAM [ARGUMENT...]: runs a Windows program, waits for it
// and prints "exit code N" as Windows records it, then exits with N.
// Under Wine a program's Unix exit status is no such record: once its last
// thread has ended, wineserver kills the process unless it is gone within
// about half a second, which on a busy machine it may not be (status 137,
// seen at load 14). A PROGRAM given as a Unix path is reached through Z:.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {
// The command line past its first argument, and that argument.
std::wstring split(const wchar_t *line, std::wstring &first)
{
    while (*line == L' ' || *line == L'\t')
        ++line;
    const wchar_t *end = line;
    if (*line == L'"') {
        ++line;
        end = line;
        while (*end && *end != L'"')
            ++end;
        first.assign(line, end);
        if (*end)
            ++end;
    } else {
        while (*end && *end != L' ' && *end != L'\t')
            ++end;
        first.assign(line, end);
    }
    return end;
}
} // namespace

int main()
{
    std::wstring self, program;
    const std::wstring arguments = split(split(GetCommandLineW(), self).c_str(), program);
    if (program.empty()) {
        std::fprintf(stderr, "usage: exit_code.exe PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    if (program[0] == L'/') {
        for (wchar_t &c : program)
            if (c == L'/')
                c = L'\\';
        program = L"Z:" + program;
    }
    std::wstring line = L"\"" + program + L"\"" + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(
            nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "exit_code: cannot start the program (error %lu)\n", GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    std::printf("exit code %lu\n", code);
    std::fflush(stdout);
    return static_cast<int>(code);
}
