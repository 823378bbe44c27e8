// The form base class over a Qt main window.
#include "ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPixmapCache>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/screens.h"
#include "ui/services.h"
#include "ui/tab_stops.h"

namespace ui {

QPointer<QWidget>& LastActiveFormWindow() {
    static QPointer<QWidget> window;
    return window;
}

// The window of a form: hands close requests, resizes and activation to the form.
class FormWindow : public QMainWindow {
  public:
    explicit FormWindow(Form* form) : form_(form) {}
    void Detach() { form_ = nullptr; }

    Form* Owner() const { return form_; }

  protected:
    void closeEvent(QCloseEvent* event) override {
        // The form decides; the window never closes on its own.
        event->ignore();
        if (!form_) return;
        const FormHandlerScope running(form_);
        form_->RequestClose();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMainWindow::resizeEvent(event);
        if (!form_) return;
        const FormHandlerScope running(form_);
        form_->Resized();
    }
    void changeEvent(QEvent* event) override {
        QMainWindow::changeEvent(event);
        if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
            LastActiveFormWindow() = this;
            if (!form_) return;
            const FormHandlerScope running(form_);
            form_->Activated();
        }
    }
    void moveEvent(QMoveEvent* event) override {
        QMainWindow::moveEvent(event);
        if (form_) form_->FrameMoved(event->spontaneous());
    }
    // Tab and Shift+Tab pass over controls that the user cannot see where they stand.
    bool focusNextPrevChild(bool next) override {
        UpdateTabStops(this);
        return QMainWindow::focusNextPrevChild(next);
    }

  private:
    Form* form_;
};

namespace {
// Forms waiting for deletion. Whatever is left when the program ends is not deleted: its widgets
// cannot outlive the application object.
struct RetiredForms {
    std::vector<Form*> forms;
    ~RetiredForms() {
        if (QCoreApplication::instance())
            for (Form* form : forms)
                delete form;
    }
};
RetiredForms& Retired() {
    static RetiredForms retired;
    return retired;
}

// How long a placed frame position stands for the window's own while the window manager has not yet
// reported the window there (it may never do so, when it places windows by its own rules).
constexpr int FramePlacementWaitMilliseconds = 2000;

// The size of a window's frame: its own once the window system has framed it, else its client area
// framed as another framed window of the program is (the window manager frames them alike).
QSize FrameSizeOf(const QWidget* window) {
    const QSize own = window->frameGeometry().size();
    if (own != window->size()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !qobject_cast<const QMainWindow*>(other)) continue;
        const QSize frame = other->frameGeometry().size() - other->size();
        if (frame.width() > 0 || frame.height() > 0) return window->size() + frame;
    }
    return window->size();
}

// A frame placed by the program lies inside the work area of its screen (the screen less its panels):
// moved left and up as far as needed to show it whole, and, larger than the area, with its title bar and
// left edge inside.
QPoint KeepFrameInWorkArea(QPoint position, QSize frame, const QScreen* screen) {
    if (!screen) return position;
    const QRect area = screen->availableGeometry();
    position.setX(std::min(position.x(), area.right() + 1 - frame.width()));
    position.setY(std::min(position.y(), area.bottom() + 1 - frame.height()));
    position.setX(std::max(position.x(), area.left()));
    position.setY(std::max(position.y(), area.top()));
    return position;
}
} // namespace

// Every form that exists, for the windows to bring onto a screen when one goes away.
static std::vector<Form*>& LiveForms() {
    static std::vector<Form*> forms;
    return forms;
}

// A screen that goes away takes no window with it: once Qt has let go of it, every window standing on no
// screen is brought onto one that is left.
static void WatchScreensGoingAway() {
    static QPointer<QCoreApplication> watched;
    if (!qApp || watched == qApp) return;
    watched = qApp;
    QObject::connect(qApp, &QGuiApplication::screenRemoved, qApp,
                     [] { QTimer::singleShot(0, qApp, [] { BringFormsOntoScreens(); }); });
}

void BringFormsOntoScreens() {
    const std::vector<Form*> forms = LiveForms();
    for (Form* form : forms)
        if (form->loaded_) form->BringOntoScreen();
}

QWidget* OpenerWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* last = LastActiveFormWindow();
    return last && last->isVisible() ? last : nullptr;
}

namespace {
void DestroyUnloadedFormsLater() {
    QTimer::singleShot(0, [] { DestroyUnloadedForms(); });
}

// Watches the application for a quit (the desktop's session ending, or QCoreApplication::quit): the quit
// closes every window, and those closes are the program's end, as ui::EndProgram is.
class QuitWatcher : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) BeginProgramEnd();
        return false;
    }
};

void WatchForQuit() {
    static bool watching = false;
    if (watching || !QCoreApplication::instance()) return;
    watching = true;
    QCoreApplication::instance()->installEventFilter(new QuitWatcher);
}
} // namespace

void RetireForm(Form* form) {
    form->retired_ = true;
    Retired().forms.push_back(form);
    DestroyUnloadedFormsLater();
}

void DestroyUnloadedForms() {
    // Inside a nested event loop (a message box, a modal window, a fetch) code that uses a form may be
    // waiting below the loop, whoever runs it: the forms wait until the loop has ended.
    if (QThread::currentThread()->loopLevel() > 1) {
        static bool retryPending = false;
        if (!retryPending) {
            retryPending = true;
            QTimer::singleShot(100, [] {
                retryPending = false;
                DestroyUnloadedForms();
            });
        }
        return;
    }
    std::vector<Form*> forms;
    forms.swap(Retired().forms);
    for (Form* form : forms) {
        // A form whose handler is still on the stack waits until that handler has returned.
        if (form->handlerDepth_ > 0)
            Retired().forms.push_back(form);
        else
            delete form;
    }
}

Form* FormOf(const QObject* inside) {
    for (const QObject* object = inside; object; object = object->parent())
        if (const auto* window = dynamic_cast<const FormWindow*>(object)) return window->Owner();
    return nullptr;
}

FormHandlerScope::FormHandlerScope(Form* form) : form_(form) {
    if (form_) ++form_->handlerDepth_;
}

FormHandlerScope::FormHandlerScope(const QObject* inside) : FormHandlerScope(FormOf(inside)) {}

FormHandlerScope::~FormHandlerScope() {
    if (form_ && --form_->handlerDepth_ == 0 && form_->retired_) DestroyUnloadedFormsLater();
}

Form::Form() {
    WatchForQuit();
    window_ = new FormWindow(this);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* client = new QWidget(window_);
    window_->setCentralWidget(client);
    LiveForms().push_back(this);
    WatchScreensGoingAway();
}

Form::~Form() {
    std::erase(LiveForms(), this);
    if (window_) {
        window_->Detach();
        delete window_;
    }
    // The style keeps pictures of buttons and lists in the pixmap cache under the palette of the widget
    // drawn, and every window's widgets have palettes of their own: a page made anew at each visit would
    // fill the cache (10 MB) with pictures that no widget draws any more.
    QPixmapCache::clear();
}

void Form::Load() {
    if (loaded_ || retired_) return;
    const FormHandlerScope running(this);
    loaded_ = true;
    if (!built_) {
        built_ = true;
        Build();
    }
    Form_Load();
}

void Form::Show(bool modal) {
    QWidget* const owner = std::exchange(servedWindow_, nullptr);
    Load();
    if (!loaded_) return;
    window_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    if (!placed_ && !window_->isVisible()) CentreOverOpener(OpenerWindow());
    // The resize handler's size limits apply before the window is made: a resize after that, but before
    // the window manager has framed the window, would put its client area where the frame should be.
    if (!window_->testAttribute(Qt::WA_WState_Created)) Resized();
    if (owner) KeepAboveOpener(owner);
    window_->show();
    KeepPlacedFrameInWorkArea();
    if (pendingFrame_) {
        // A resize while the window was being shown (a page raised to its least size) gives Qt's own
        // guess of the frame to the window system: the frame goes back where it was placed.
        KeepPlacedFrame();
        QTimer::singleShot(100, window_, [this] { KeepPlacedFrame(); });
        ForgetPlacementLater();
    }
    window_->raise();
    window_->activateWindow();
    if (modal) {
        // The form waits on its own window: it stays until the wait is over, whatever unloads it meanwhile.
        const FormHandlerScope running(this);
        QPointer<QMainWindow> window(window_);
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!window || !window->isVisible() || !loaded_) loop.quit();
        });
        poll.start(50);
        loop.exec();
    }
}

void Form::ShowOver(const Form& owner) {
    servedWindow_ = owner.Window();
    Show();
}

void Form::Hide() {
    window_->hide();
}

bool Form::Unload() {
    return UnloadWith(UnloadMode::FormCode);
}

void Form::RequestClose() {
    // A page that another form is serving stays open.
    if (!window_->isEnabled()) return;
    UnloadWith(UnloadMode::FormControlMenu);
}

bool Form::UnloadWith(int unloadMode) {
    if (!loaded_ || unloading_) return !loaded_;
    const FormHandlerScope running(this);
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel == 0) Form_Unload(cancel);
    unloading_ = false;
    if (cancel != 0) return false;
    loaded_ = false;
    window_->hide();
    if (release_) {
        release_();
        release_ = nullptr;
        RetireForm(this);
    }
    return true;
}

void Form::Resized() {
    if (loaded_) Form_Resize();
}

void Form::Activated() {
    if (loaded_) Form_Activate();
}

std::string Form::Caption() const {
    return window_->windowTitle().toStdString();
}
void Form::SetCaption(const std::string& caption) {
    window_->setWindowTitle(QString::fromStdString(caption));
}
bool Form::Visible() const {
    return window_->isVisible();
}
void Form::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}
bool Form::Enabled() const {
    return window_->isEnabled();
}
void Form::SetEnabled(bool enabled) {
    window_->setEnabled(enabled);
}

// Qt places a window's frame at a position given before the window is first shown, but a position given
// later places its client area, from frame extents that Qt has not yet learnt right after a show. The
// window's own frame placement puts the frame there in every state; until the window manager reports
// the window at that place, the place given is the window's position.
QPoint Form::FramePosition() const {
    if (pendingFrame_) return *pendingFrame_;
    return ReportedFrame(window_).topLeft();
}

void Form::PlaceFrame(QPoint position, QScreen* screen) {
    placed_ = true;
    const QSize frame = FrameSizeOf(window_);
    if (!screen) screen = ScreenOfFrame(position, frame);
    placedScreen_ = screen;
    position = KeepFrameInWorkArea(position, frame, screen);
    pendingFrame_ = position;
    ++placements_;
    if (window_->testAttribute(Qt::WA_WState_Created) && window_->windowHandle()) {
        window_->windowHandle()->setFramePosition(position);
        if (window_->isVisible()) ForgetPlacementLater();
    } else {
        window_->move(position);
    }
}

void Form::ForgetPlacementLater() {
    // Only the latest placement is forgotten, and only while the window is shown.
    const int placement = ++placements_;
    QTimer::singleShot(FramePlacementWaitMilliseconds, window_, [this, placement] {
        if (placement == placements_ && window_->isVisible()) pendingFrame_.reset();
    });
}

void Form::ResizeWindow(QSize size) {
    window_->resize(size);
    if (!KeepPlacedFrameInWorkArea()) KeepPlacedFrame();
}

bool Form::KeepPlacedFrameInWorkArea() {
    if (!pendingFrame_) return false;
    // The screen it was placed on, while that screen is still there.
    QScreen* screen =
        placedScreen_ ? placedScreen_.data() : ScreenOfFrame(*pendingFrame_, FrameSizeOf(window_));
    if (KeepFrameInWorkArea(*pendingFrame_, FrameSizeOf(window_), screen) == *pendingFrame_) return false;
    PlaceFrame(*pendingFrame_, screen);
    return true;
}

void Form::KeepPlacedFrame() {
    if (pendingFrame_ && window_->testAttribute(Qt::WA_WState_Created) && window_->windowHandle())
        window_->windowHandle()->setFramePosition(*pendingFrame_);
}

void Form::FrameMoved(bool fromWindowSystem) {
    // The window system has framed the window: its frame may reach further than was known at placing.
    if (fromWindowSystem && window_->isVisible() && KeepPlacedFrameInWorkArea()) return;
    if (fromWindowSystem && window_->isVisible() && !pendingFrame_ && BringOntoScreen()) return;
    if (pendingFrame_ && fromWindowSystem && window_->isVisible() &&
        ReportedFrame(window_).topLeft() == *pendingFrame_)
        pendingFrame_.reset();
}

bool Form::BringOntoScreen() {
    // Where it stands, or will stand when shown.
    const QPoint position = window_->isVisible() || pendingFrame_ ? FramePosition() : window_->pos();
    const QSize frame = FrameSizeOf(window_);
    const QPoint title = position + QPoint(frame.width() / 2, 0);
    const bool placedScreenGone = placed_ && pendingFrame_ && !placedScreen_;
    if (QGuiApplication::screenAt(title) && !placedScreenGone) return false;
    if (!window_->isVisible() && !placed_) return false;
    PlaceFrame(position);
    return true;
}

void Form::KeepAboveOpener(QWidget* opener) {
    // A form that serves a disabled page belongs to it: the window manager keeps it above that page, so a
    // click on the page cannot hide the form behind it (without an owner the clicked page is raised over
    // the form, and the pilot sees only a page that takes no input). X11 honours the owner of dialog and
    // tool windows only.
    if (!opener || opener->window() == window_ || !opener->isVisible()) return;
    QWidget* owner = opener->window();
    if (!owner->windowHandle()) return;
    window_->winId(); // the form's own native window, made as showing it would make it
    if (QWindow* handle = window_->windowHandle()) handle->setTransientParent(owner->windowHandle());
}

void Form::CentreOverOpener(QWidget* opener) {
    if (!opener || opener == window_ || !opener->isVisible()) return;
    const QRect over = ReportedFrame(opener);
    // The opener's frame stands for this window's, which is not known before it is shown.
    const QSize frame = window_->size() + (over.size() - opener->geometry().size());
    const QPoint centred = over.center() - QPoint(frame.width() / 2, frame.height() / 2);
    // On the opener's screen, even where a tall window's title bar would come above it.
    PlaceFrame(centred, ScreenOfWindow(opener));
}

int Form::Left() const {
    return PixelsToTwips(FramePosition().x());
}
int Form::Top() const {
    return PixelsToTwips(FramePosition().y());
}
int Form::Width() const {
    return PixelsToTwips(window_->width());
}
int Form::Height() const {
    return PixelsToTwips(window_->height());
}
void Form::SetLeft(int twips) {
    PlaceFrame(QPoint(TwipsToPixels(twips), FramePosition().y()));
}
void Form::SetTop(int twips) {
    PlaceFrame(QPoint(FramePosition().x(), TwipsToPixels(twips)));
}
void Form::SetWidth(int twips) {
    ResizeWindow(QSize(TwipsToPixels(twips), window_->height()));
}
void Form::SetHeight(int twips) {
    ResizeWindow(QSize(window_->width(), TwipsToPixels(twips)));
}
void Form::Move(int left, int top, int width, int height) {
    window_->resize(TwipsToPixels(width), TwipsToPixels(height));
    PlaceFrame(QPoint(TwipsToPixels(left), TwipsToPixels(top)));
}
void Form::Move(int left, int top) {
    PlaceFrame(QPoint(TwipsToPixels(left), TwipsToPixels(top)));
}
void Form::MoveBy(const Form& owner, int left, int top, int width, int height) {
    window_->resize(TwipsToPixels(width), TwipsToPixels(height));
    PlaceFrame(QPoint(TwipsToPixels(left), TwipsToPixels(top)), owner.Screen());
}
int Form::ScaleWidth() const {
    return PixelsToTwips(Client()->width());
}
int Form::ScaleHeight() const {
    return PixelsToTwips(Client()->height());
}

QScreen* Form::Screen() const {
    if (pendingFrame_ && placedScreen_) return placedScreen_;
    if (window_->isVisible()) return ScreenOfWindow(window_);
    if (placed_) return ScreenOfFrame(FramePosition(), FrameSizeOf(window_));
    return ScreenOfWindow(OpenerWindow());
}

int Form::GetWindowState() const {
    const Qt::WindowStates state = window_->windowState();
    if (state & Qt::WindowMinimized) return WindowState::Minimized;
    if (state & Qt::WindowMaximized) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::SetWindowState(int state) {
    Qt::WindowStates qtState = Qt::WindowNoState;
    if (state == WindowState::Minimized) qtState = Qt::WindowMinimized;
    if (state == WindowState::Maximized) qtState = Qt::WindowMaximized;
    window_->setWindowState(qtState);
}

QMainWindow* Form::Window() const {
    return window_;
}
QWidget* Form::Client() const {
    return window_->centralWidget();
}
QMenuBar* Form::MenuBar() const {
    return window_->menuBar();
}

} // namespace ui
