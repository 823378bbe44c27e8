// The form base class over a Qt main window.
#include "ui/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <vector>

#include "ui/controls.h"

namespace ui {

// The window of a form: hands close requests, resizes and activation to the form.
class FormWindow : public QMainWindow {
  public:
    explicit FormWindow(Form* form) : form_(form) {}
    void Detach() { form_ = nullptr; }

  protected:
    void closeEvent(QCloseEvent* event) override {
        // The form decides; the window never closes on its own.
        event->ignore();
        if (form_) form_->RequestClose();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMainWindow::resizeEvent(event);
        if (form_) form_->Resized();
    }
    void changeEvent(QEvent* event) override {
        QMainWindow::changeEvent(event);
        if (form_ && event->type() == QEvent::ActivationChange && isActiveWindow()) form_->Activated();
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
} // namespace

void RetireForm(Form* form) {
    Retired().forms.push_back(form);
    QTimer::singleShot(0, [] { DestroyUnloadedForms(); });
}

void DestroyUnloadedForms() {
    std::vector<Form*> forms;
    forms.swap(Retired().forms);
    for (Form* form : forms)
        delete form;
}

Form::Form() {
    window_ = new FormWindow(this);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* client = new QWidget(window_);
    window_->setCentralWidget(client);
}

Form::~Form() {
    if (window_) {
        window_->Detach();
        delete window_;
    }
}

void Form::Load() {
    if (loaded_) return;
    loaded_ = true;
    if (!built_) {
        built_ = true;
        Build();
    }
    Form_Load();
}

void Form::Show(bool modal) {
    Load();
    if (!loaded_) return;
    window_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (modal) {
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

int Form::Left() const {
    return PixelsToTwips(window_->x());
}
int Form::Top() const {
    return PixelsToTwips(window_->y());
}
int Form::Width() const {
    return PixelsToTwips(window_->width());
}
int Form::Height() const {
    return PixelsToTwips(window_->height());
}
void Form::SetLeft(int twips) {
    window_->move(TwipsToPixels(twips), window_->y());
}
void Form::SetTop(int twips) {
    window_->move(window_->x(), TwipsToPixels(twips));
}
void Form::SetWidth(int twips) {
    window_->resize(TwipsToPixels(twips), window_->height());
}
void Form::SetHeight(int twips) {
    window_->resize(window_->width(), TwipsToPixels(twips));
}
void Form::Move(int left, int top, int width, int height) {
    window_->move(TwipsToPixels(left), TwipsToPixels(top));
    window_->resize(TwipsToPixels(width), TwipsToPixels(height));
}
int Form::ScaleWidth() const {
    return PixelsToTwips(Client()->width());
}
int Form::ScaleHeight() const {
    return PixelsToTwips(Client()->height());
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
