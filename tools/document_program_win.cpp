// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no exec: the document program runs as a child on the same console and standard
// handles, given this program's command line as it came, and its exit status is this program's.
// Ctrl+C reaches both; this one ignores it and waits for the child to end as it chooses.
#include "document_program.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <string>
#include <windows.h>

namespace tolmerin {

namespace {

// The command line after the program's own name, which Windows ends at the closing quote of a
// quoted name, or else at the first blank.
const wchar_t* arguments_after_name(const wchar_t* line)
{
    if (*line == L'"') {
        ++line;
        while (*line != L'\0' && *line != L'"')
            ++line;
        return *line == L'"' ? line + 1 : line;
    }
    while (*line != L'\0' && *line != L' ' && *line != L'\t')
        ++line;
    return line;
}

HANDLE inherited(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
        SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

} // namespace

int run_document_program(int, char**)
{
    const std::wstring program = QDir::toNativeSeparators(
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QString::fromLatin1(kDocumentProgram) + QStringLiteral(".exe")))
                                     .toStdWString();
    std::wstring command = L"\"" + program + L"\"" + arguments_after_name(GetCommandLineW());
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inherited(STD_INPUT_HANDLE);
    startup.hStdOutput = inherited(STD_OUTPUT_HANDLE);
    startup.hStdError = inherited(STD_ERROR_HANDLE);
    PROCESS_INFORMATION child {};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
            nullptr, &startup, &child)) {
        std::fprintf(stderr, "tolmerin-convert: cannot run %s: Windows error %lu\n",
            qUtf8Printable(QString::fromStdWString(program)), GetLastError());
        return 1;
    }
    SetConsoleCtrlHandler(nullptr, TRUE);
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return int(status);
}

} // namespace tolmerin
