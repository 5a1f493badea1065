// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows screen reader asks: a UI Automation client that prints, one
// line each, the controls of a top-level window (their control type and
// name, a value where there is one, and which has the keyboard focus), or
// only the focused one.
// Usage: uia_client tree|focus TITLE [SECONDS]
// (waits up to SECONDS, 30 unless given, for the window, or for a focus)
//
// Controls are found as a screen reader's search finds them, with FindAll
// and a condition: that is what Wine 10 answers for another process. Its
// tree walkers, patterns, cached values and current values other than name
// and type are stubs, it has no type for the Value property at all, and
// GetFocusedElement stops at the desktop; a value is printed where the
// system gives one.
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
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(element->GetCurrentPropertyValue(UIA_ValueValuePropertyId, &value)) && value.vt == VT_BSTR)
        line += " value \"" + utf8(value.bstrVal) + "\"";
    VariantClear(&value);
    std::printf("%s\n", line.c_str());
}

IUIAutomationElement *windowElement(IUIAutomation *automation, const wchar_t *title, DWORD wait)
{
    HWND window = nullptr;
    for (DWORD start = GetTickCount(); !window && GetTickCount() - start < wait; Sleep(50))
        window = FindWindowW(nullptr, title);
    IUIAutomationElement *element = nullptr;
    if (!window)
        std::printf("no window \"%s\"\n", utf8(title).c_str());
    else if (FAILED(automation->ElementFromHandle(window, &element)) || !element)
        std::printf("no element for the window\n");
    return element;
}

// Every control under the window, or only the one with the keyboard focus,
// in tree order; returns how many.
int find(IUIAutomation *automation, IUIAutomationElement *root, const char *what, bool focusedOnly)
{
    IUIAutomationCondition *condition = nullptr;
    VARIANT focused;
    VariantInit(&focused);
    focused.vt = VT_BOOL;
    focused.boolVal = VARIANT_TRUE;
    if (FAILED(focusedOnly
                ? automation->CreatePropertyCondition(UIA_HasKeyboardFocusPropertyId, focused, &condition)
                : automation->CreateTrueCondition(&condition)))
        return 0;
    IUIAutomationElementArray *found = nullptr;
    int count = 0;
    if (SUCCEEDED(root->FindAll(TreeScope_Descendants, condition, &found)) && found) {
        found->get_Length(&count);
        for (int i = 0; i < count; ++i) {
            IUIAutomationElement *element = nullptr;
            if (SUCCEEDED(found->GetElement(i, &element)) && element) {
                describe(what, element);
                element->Release();
            }
        }
        found->Release();
    }
    condition->Release();
    return count;
}

int tree(IUIAutomation *automation, const wchar_t *title, DWORD wait)
{
    IUIAutomationElement *root = windowElement(automation, title, wait);
    if (!root)
        return 2;
    describe("window", root);
    const int count = find(automation, root, "control", false);
    root->Release();
    return count > 0 ? 0 : 4;
}

// The window's control that has the keyboard focus, once one has it.
int focus(IUIAutomation *automation, const wchar_t *title, DWORD wait)
{
    IUIAutomationElement *root = windowElement(automation, title, wait);
    if (!root)
        return 2;
    int count = 0;
    for (DWORD start = GetTickCount(); !count && GetTickCount() - start < wait; Sleep(50))
        count = find(automation, root, "focus", true);
    root->Release();
    if (!count)
        std::printf("no focused control\n");
    return count ? 0 : 3;
}
} // namespace

int main()
{
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const bool isTree = argc > 2 && std::wcscmp(argv[1], L"tree") == 0;
    const bool isFocus = argc > 2 && std::wcscmp(argv[1], L"focus") == 0;
    if (!isTree && !isFocus) {
        std::fputs("usage: uia_client tree|focus TITLE [SECONDS]\n", stderr);
        return 64;
    }
    const DWORD wait = 1000 * (argc > 3 ? std::wcstoul(argv[3], nullptr, 10) : 30);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation *automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
            reinterpret_cast<void **>(&automation)))) {
        std::printf("no UI Automation\n");
        return 5;
    }
    const int status = isTree ? tree(automation, argv[2], wait) : focus(automation, argv[2], wait);
    std::fflush(stdout);
    automation->Release();
    CoUninitialize();
    return status;
}
