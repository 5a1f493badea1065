// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows screen reader asks: a UI Automation client that prints, one
// line each, the controls of a top-level window (their control type and
// name, and a value where there is one), or the focused control.
// Usage: uia_client tree TITLE [SECONDS] | focus [SECONDS]
// (waits up to SECONDS, 30 unless given, for the window or a focus)
#include <windows.h>

// (uiautomation.h would bring a C header that MinGW-w64 10 gives a
// parameter named "new")
#include <uiautomationclient.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {
std::string utf8(const wchar_t *text)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

std::string controlType(IUIAutomationElement *element)
{
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    switch (type) {
    case UIA_ButtonControlTypeId:
        return "button";
    case UIA_EditControlTypeId:
        return "edit";
    case UIA_TextControlTypeId:
        return "text";
    case UIA_WindowControlTypeId:
        return "window";
    case UIA_PaneControlTypeId:
        return "pane";
    case UIA_GroupControlTypeId:
        return "group";
    case UIA_ImageControlTypeId:
        return "image";
    case UIA_SeparatorControlTypeId:
        return "separator";
    case UIA_TitleBarControlTypeId:
        return "titlebar";
    default:
        return "type-" + std::to_string(type);
    }
}

void describe(const char *what, IUIAutomationElement *element)
{
    BSTR name = nullptr;
    element->get_CurrentName(&name);
    std::string line = std::string(what) + " " + controlType(element) + " \"" + utf8(name) + "\"";
    SysFreeString(name);
    IUIAutomationValuePattern *value = nullptr;
    if (SUCCEEDED(element->GetCurrentPatternAs(
            UIA_ValuePatternId, IID_IUIAutomationValuePattern, reinterpret_cast<void **>(&value)))
        && value) {
        BSTR text = nullptr;
        if (SUCCEEDED(value->get_CurrentValue(&text)))
            line += " value \"" + utf8(text) + "\"";
        SysFreeString(text);
        value->Release();
    }
    std::printf("%s\n", line.c_str());
}

// Every element under parent, depth first, through the raw view.
int walk(IUIAutomationTreeWalker *walker, IUIAutomationElement *parent)
{
    int count = 0;
    IUIAutomationElement *child = nullptr;
    walker->GetFirstChildElement(parent, &child);
    while (child) {
        describe("control", child);
        count += 1 + walk(walker, child);
        IUIAutomationElement *next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
    return count;
}

int tree(IUIAutomation *automation, const wchar_t *title, DWORD wait)
{
    HWND window = nullptr;
    for (DWORD start = GetTickCount(); !window && GetTickCount() - start < wait; Sleep(50))
        window = FindWindowW(nullptr, title);
    if (!window) {
        std::printf("no window \"%s\"\n", utf8(title).c_str());
        return 2;
    }
    IUIAutomationElement *root = nullptr;
    if (FAILED(automation->ElementFromHandle(window, &root)) || !root) {
        std::printf("no element for the window\n");
        return 3;
    }
    describe("window", root);
    IUIAutomationTreeWalker *walker = nullptr;
    automation->get_RawViewWalker(&walker);
    const int count = walker ? walk(walker, root) : 0;
    if (walker)
        walker->Release();
    root->Release();
    return count > 0 ? 0 : 4;
}

int focus(IUIAutomation *automation, DWORD wait)
{
    IUIAutomationElement *element = nullptr;
    for (DWORD start = GetTickCount(); !element && GetTickCount() - start < wait; Sleep(50))
        if (FAILED(automation->GetFocusedElement(&element)))
            element = nullptr;
    if (!element) {
        std::printf("no focused element\n");
        return 2;
    }
    describe("focus", element);
    element->Release();
    return 0;
}
} // namespace

int main()
{
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 2) {
        std::fputs("usage: uia_client tree TITLE [SECONDS] | focus [SECONDS]\n", stderr);
        return 64;
    }
    const bool isTree = std::wcscmp(argv[1], L"tree") == 0;
    const int secondsAt = isTree ? 3 : 2;
    const DWORD wait = 1000 * (argc > secondsAt ? std::wcstoul(argv[secondsAt], nullptr, 10) : 30);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation *automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
            reinterpret_cast<void **>(&automation)))) {
        std::printf("no UI Automation\n");
        return 5;
    }
    const int status = isTree && argc > 2 ? tree(automation, argv[2], wait) : focus(automation, wait);
    std::fflush(stdout);
    automation->Release();
    CoUninitialize();
    return status;
}
