// The form base class: one top-level window with its controls, loaded on first use, destroyed by Unload.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <functional>
#include <optional>
#include <string>

class QMainWindow;
class QMenuBar;
class QObject;
class QScreen;
class QWidget;

namespace ui {

// Why a form is being unloaded, as QueryUnload reports it.
namespace UnloadMode {
constexpr int FormControlMenu = 0; // the window's close button or the window manager
constexpr int FormCode = 1;        // the program's own Unload
} // namespace UnloadMode

namespace WindowState {
constexpr int Normal = 0, Minimized = 1, Maximized = 2;
}

class FormWindow;

// A form. Derived forms create their controls in Build (on Client()) and wire their events there;
// Load builds the window hidden and then runs Form_Load. A form is reached through FormSlot<T>.
class Form {
  public:
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Builds the window hidden and runs the load handler; nothing when loaded already.
    void Load();
    // Loads first when needed, then shows the window. Modal: returns once the form is hidden or unloaded.
    void Show(bool modal = false);
    // Shows the form for the window of owner, which it serves while owner is disabled: the window manager
    // keeps it above that window, so a click on the disabled window cannot hide it. The form's window is
    // a dialog or tool window (the only kinds whose owner the window system honours).
    void ShowOver(const Form& owner);
    void Hide();
    // Runs QueryUnload and Unload (either may cancel: then False and nothing happens), then hides the
    // window and destroys the form; the next use of its accessor creates a fresh one.
    bool Unload();
    bool IsLoaded() const { return loaded_; }

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Visible() const;
    void SetVisible(bool visible);
    // A disabled form takes no input, and its window ignores close requests.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Left and Top are where the window's outer frame stands (title bar and border included), before
    // and after the window is shown; Width and Height are the window's size inside its frame.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);
    void Move(int left, int top, int width, int height);
    // Places the frame at (left, top) in one move: both edges count together in choosing the screen and
    // fitting the frame to its work area.
    void Move(int left, int top);
    // Sized, then placed at (left, top) inside the work area of owner's screen, whatever screen that
    // point lies on: a window that serves owner stands by it.
    void MoveBy(const Form& owner, int left, int top, int width, int height);
    // The client area in twips, below the menu bar.
    int ScaleWidth() const;
    int ScaleHeight() const;
    // The screen the window stands on, or will stand on when shown: the one under its title bar where it
    // was placed or stands; a window neither placed nor shown, the screen of the window that opens it.
    QScreen* Screen() const;
    int GetWindowState() const;
    void SetWindowState(int state);

    QMainWindow* Window() const;
    // Where the controls stand.
    QWidget* Client() const;
    QMenuBar* MenuBar() const;

    // What a close request from the window manager does: QueryUnload with FormControlMenu, then Unload.
    void RequestClose();

  protected:
    Form();
    virtual void Build() {}
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
    virtual void Form_Unload(int& Cancel) {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}

  private:
    friend class FormWindow;
    friend class FormHandlerScope;
    friend void DestroyUnloadedForms();
    friend void RetireForm(Form* form);
    template <class T> friend class FormSlot;
    bool UnloadWith(int unloadMode);
    void Resized();
    void Activated();
    void FrameMoved(bool fromWindowSystem);
    // The frame's top-left corner in pixels: where it was placed last, until the window system has put
    // it there, else where the window system reports it.
    QPoint FramePosition() const;
    // Places the frame inside the work area of screen, or, without one, of the screen under its title bar.
    void PlaceFrame(QPoint position, QScreen* screen = nullptr);
    // Qt hands a resized window's position to the window system as that of its client area, from the
    // frame it knows: a frame placed but not yet reported stays where it was placed.
    void ResizeWindow(QSize size);
    void KeepPlacedFrame();
    // Places a frame the program has just placed again when, with the frame's size now known (the
    // window shown, framed or enlarged), it would reach past the work area; true when it did.
    bool KeepPlacedFrameInWorkArea();
    // Takes the window system's word for the position once it has had time to place the window.
    void ForgetPlacementLater();
    void CentreOverOpener(QWidget* opener);
    void KeepAboveOpener(QWidget* opener);
    // After a screen went away, or a move by the window system: a frame whose title bar stands on no
    // screen is placed again, whole, on the screen nearest to it. True when it was.
    bool BringOntoScreen();
    friend void BringFormsOntoScreens();

    FormWindow* window_ = nullptr;
    // The window that the next Show serves (ShowOver), kept above by the window manager.
    QWidget* servedWindow_ = nullptr;
    bool loaded_ = false;
    bool built_ = false;
    bool unloading_ = false;
    // Unloaded and handed over for deletion: it is never loaded again.
    bool retired_ = false;
    // How many of the form's handlers are on the stack (a nested loop may enter one inside another).
    int handlerDepth_ = 0;
    // Placed by the program (not left to the window system's or the opener's placement).
    bool placed_ = false;
    std::optional<QPoint> pendingFrame_;
    // The screen whose work area holds the frame placed last.
    QPointer<QScreen> placedScreen_;
    int placements_ = 0;
    std::function<void()> release_;
};

// Marks one of a form's handlers as running for its lifetime. Every way in which the platform layer runs
// a form's code (its controls', menus', timers' and window's events, its load and unload handlers, a modal
// Show) holds one, so a form unloaded meanwhile (by its handler, by a close, by a message box's or modal
// window's nested loop, by the program's end) is destroyed only after its outermost handler has returned.
class FormHandlerScope {
  public:
    explicit FormHandlerScope(Form* form);
    // The form whose window holds this widget, menu action or other object; none when it is no form's.
    explicit FormHandlerScope(const QObject* inside);
    ~FormHandlerScope();
    FormHandlerScope(const FormHandlerScope&) = delete;
    FormHandlerScope& operator=(const FormHandlerScope&) = delete;

  private:
    Form* form_ = nullptr;
};

// The form whose window holds this object, or null.
Form* FormOf(const QObject* inside);

// The window that opens a dialog: the active one, else the form window that was active last while it is
// still shown (a closed dialog leaves no window active for a moment); null when there is none.
QWidget* OpenerWindow();

// Forms unloaded but not yet deleted are deleted on the next turn of the event loop once none of their
// handlers is on the stack, so that a handler may unload its own form; tests may delete them at once.
void DestroyUnloadedForms();
// Places again, whole, on the screen nearest to it every form's window whose title bar stands on no
// screen (run when a screen has gone away).
void BringFormsOntoScreens();
// Hands the unloaded form over for deletion.
void RetireForm(Form* form);

// The one instance of form T: created and loaded on first use, released by its Unload.
template <class T> class FormSlot {
  public:
    static T& Get() {
        if (!instance_) {
            instance_ = new T();
            instance_->release_ = [] { instance_ = nullptr; };
            instance_->Load();
        }
        return *instance_;
    }
    static bool IsLoaded() { return instance_ != nullptr; }
    // Loaded and shown; asking does not load it.
    static bool IsVisible() { return instance_ != nullptr && instance_->Visible(); }
    static T* Peek() { return instance_; }

  private:
    static inline T* instance_ = nullptr;
};

} // namespace ui
