// SPDX-License-Identifier: MIT

#include "taskbarentry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include <qt_windows.h>

#include <commctrl.h>

namespace {

const wchar_t entryClass[] = L"LumikraTaskbarEntry";
// Asks the entry to hand the activation on to the window, once the activation that brought the
// entry to the front is over.
constexpr UINT activateWindow = WM_APP;
constexpr UINT_PTR subclassId = 1;

// Qt's native window ids are the windows' handles.
HWND handle(WId id)
{
    return reinterpret_cast<HWND>(id);
}

HWND ownedWindow(HWND entry)
{
    return reinterpret_cast<HWND>(GetWindowLongPtrW(entry, GWLP_USERDATA));
}

LRESULT CALLBACK entryProc(HWND entry, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // "Close window" on the entry, or Alt+F4 in the task switcher: close the window as its
        // own close box would. The entry itself goes when the program ends.
        PostMessageW(ownedWindow(entry), WM_CLOSE, 0, 0);
        return 0;
    case WM_SETFOCUS:
        // Clicked in the taskbar, chosen in the task switcher, or restored: the entry has
        // nothing to type into, the window does.
        PostMessageW(entry, activateWindow, 0, 0);
        break;
    case activateWindow: {
        const HWND window = ownedWindow(entry);
        if (GetFocus() == entry && !IsIconic(entry) && IsWindowVisible(window) &&
            IsWindowEnabled(window))
            SetActiveWindow(window);
        return 0;
    }
    }
    return DefWindowProcW(entry, message, wParam, lParam);
}

// Sees the main window's messages before Qt does.
LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR data)
{
    const HWND entry = reinterpret_cast<HWND>(data);
    switch (message) {
    case WM_SHOWWINDOW:
        // Qt clears the owner of a window it shows (it only knows owners that are Qt windows
        // themselves), so the owner is set again here, before the window is on screen and the
        // taskbar looks at it. lParam is 0 for a ShowWindow call, as opposed to the owner
        // hiding and showing its owned windows when it is minimised and restored.
        if (wParam && lParam == 0) {
            SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(entry));
            ShowWindow(entry, SW_SHOWNOACTIVATE);
        }
        break;
    case WM_SYSCOMMAND:
        // The minimise box, the system menu or Win+Down: an owned window would shrink to a
        // bar above the taskbar. Minimise the entry instead, as its own menu does, which hides
        // the window with it.
        if ((wParam & 0xFFF0) == SC_MINIMIZE)
            return SendMessageW(entry, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

TaskbarEntry::TaskbarEntry(QWidget &window) : window_(window.winId())
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto mainIcon = [instance](int size) {
        return static_cast<HICON>(
            LoadImageW(instance, L"MAINICON", IMAGE_ICON, size, size, LR_SHARED));
    };
    WNDCLASSEXW entryClassInfo = {};
    entryClassInfo.cbSize = sizeof entryClassInfo;
    entryClassInfo.lpfnWndProc = entryProc;
    entryClassInfo.hInstance = instance;
    entryClassInfo.hIcon = mainIcon(GetSystemMetrics(SM_CXICON));
    entryClassInfo.hIconSm = mainIcon(GetSystemMetrics(SM_CXSMICON));
    entryClassInfo.lpszClassName = entryClass;
    RegisterClassExW(&entryClassInfo);

    // What the entry says: the executable's name without folder and extension, so that a
    // renamed copy shows its new name.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // A caption and a system menu with a minimise box give the entry's menu its commands;
    // its size of nothing keeps it off the screen.
    const HWND entry = CreateWindowExW(
        0, entryClass, reinterpret_cast<const wchar_t *>(name.utf16()),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, GetSystemMetrics(SM_CXSCREEN) / 2,
        GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr, instance, nullptr);
    entry_ = reinterpret_cast<WId>(entry);
    const HWND owned = handle(window_);
    SetWindowLongPtrW(entry, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owned));
    SetWindowLongPtrW(owned, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(entry));
    SetWindowSubclass(owned, windowProc, subclassId, reinterpret_cast<DWORD_PTR>(entry));
}

TaskbarEntry::~TaskbarEntry()
{
    // Let go of the window first, or destroying the entry would destroy it behind Qt's back.
    const HWND owned = handle(window_);
    RemoveWindowSubclass(owned, windowProc, subclassId);
    SetWindowLongPtrW(owned, GWLP_HWNDPARENT, 0);
    DestroyWindow(handle(entry_));
    UnregisterClassW(entryClass, GetModuleHandleW(nullptr));
}
