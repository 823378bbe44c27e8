// Windowless graphics painted by their drawing frame.
#include "ui/graphics.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <vector>

#include "ui/hooked_widget.h"

namespace ui {

namespace {

// The layer over the frame's controls that paints the graphics kept above them; the mouse goes through.
class AboveLayer : public QWidget {
  public:
    // The layer covers the whole surface but takes no mouse input, so clicks reach the controls
    // under it. It has no system background, so only the graphics it paints cover those controls.
    explicit AboveLayer(DrawingSurface* surface) : QWidget(surface), surface_(surface) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(surface->rect());
    }

  protected:
    // Paints only the graphics marked Above, in the surface's list order.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        surface_->PaintGraphics(painter, true);
    }

  private:
    DrawingSurface* surface_;
};

} // namespace

// Clips to the surface, then scales so that coordinates are in twips: a point at 100 ×
// TwipsPerPixel twips lands at pixel 100. Visible graphics of the requested layer paint in list
// order, so a later one covers an earlier one.
void DrawingSurface::PaintGraphics(QPainter& painter, bool above) const {
    painter.setClipRect(rect());
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    for (const Graphic* graphic : graphics)
        if (graphic->Visible() && graphic->Above() == above) graphic->Paint(painter);
}

// A captionPoints of 0 or less keeps the surface's own font size.
QFont DrawingSurface::CaptionFont() const {
    QFont captionFont = font();
    if (captionPoints > 0) captionFont.setPointSizeF(captionPoints);
    return captionFont;
}

// Created with the first above graphic. Each call fits the layer to the surface again and raises
// it, because child widgets created after it would otherwise stack over it.
void DrawingSurface::RaiseAboveLayer() {
    if (!aboveLayer) aboveLayer = new AboveLayer(this);
    aboveLayer->setGeometry(rect());
    aboveLayer->raise();
    aboveLayer->show();
    aboveLayer->update();
}

// Keeps the layer the same size as the surface, so above graphics are not cut short at the old
// size.
void DrawingSurface::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    if (aboveLayer) aboveLayer->setGeometry(rect());
}

// Replaces the group box's own painting entirely: back colour, border, caption, then the graphics
// that lie beneath the controls.
void DrawingSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(back));
    // A thin border below the caption's middle, the caption on the back colour.
    const QFontMetrics metrics(font());
    const int captionHeight = metrics.height();
    painter.setPen(palette().color(QPalette::Mid));
    // The border starts half a caption line down, so the caption drawn next sits across its top
    // edge; the -1 keeps the right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, captionHeight / 2, -1, -1));
    if (!title().isEmpty()) {
        const QFont captionFont = CaptionFont();
        // The caption box starts at captionLeft and is the text's width plus 6 pixels of margin;
        // filling it with the back colour hides the border under the text. CaptionWidth uses the
        // same formula, so the two must change together.
        const QRect caption(captionLeft, 0, QFontMetrics(captionFont).horizontalAdvance(title()) + 6,
                            captionHeight);
        painter.fillRect(caption, ToQColor(back));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(captionFont);
        painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
        painter.setFont(font());
    }
    PaintGraphics(painter, false);
}

namespace {

// Any other value, Solid included, gives a solid line.
Qt::PenStyle PenStyleOf(int style) {
    switch (style) {
    case BorderStyle::Transparent:
        return Qt::NoPen;
    case BorderStyle::Dash:
        return Qt::DashLine;
    case BorderStyle::Dot:
        return Qt::DotLine;
    default:
        return Qt::SolidLine;
    }
}

// A pen of whole pixels on a painter scaled to twips.
QPen PixelPen(Color color, int style, int pixels) {
    QPen pen(ToQColor(color));
    pen.setStyle(PenStyleOf(style));
    // A width of 1 or less, 0 included, becomes a cosmetic pen one device pixel wide, whatever the
    // twips scale. Wider pens are given in twips, so the painter's scale turns them back into
    // pixels: 3 pixels becomes 3 × TwipsPerPixel twips and paints 3 pixels wide.
    if (pixels <= 1) {
        pen.setCosmetic(true);
        pen.setWidth(1);
    } else {
        pen.setWidthF(pixels * TwipsPerPixel);
    }
    return pen;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Graphic

Graphic::~Graphic() {
    // A graphic never attached has nothing to remove. The pointer is also null once the surface is
    // gone, so a graphic that outlives its frame skips this step.
    if (!surface_) return;
    auto& list = surface_->graphics;
    // Removes every entry for this graphic so the surface never paints a deleted object, then
    // repaints to clear it.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    surface_->update();
}

void Graphic::Attach(DrawingFrame& frame) {
    // Attaching happens once only: a second call is ignored, and so is a frame whose surface does
    // not exist yet.
    if (surface_ || !frame.surface_) return;
    surface_ = frame.surface_;
    surface_->graphics.push_back(this);
    Changed();
}

void Graphic::Changed() {
    if (!surface_) return;
    // An above graphic is painted by the layer, so the layer is raised and repainted; any other
    // graphic needs only the surface repainted.
    if (above_)
        surface_->RaiseAboveLayer();
    else
        surface_->update();
}

void Graphic::SetAbove(bool above) {
    // The surface repaints as well, because the graphic may be leaving the surface's own layer;
    // Changed then repaints the layer it now belongs to.
    above_ = above;
    if (surface_) surface_->update();
    Changed();
}

void Graphic::SetVisible(bool visible) {
    visible_ = visible;
    Changed();
}

// ---------------------------------------------------------------------------------------------
// LineControl

void LineControl::Create(DrawingFrame& frame) {
    Attach(frame);
}

void LineControl::SetPoints(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Changed();
}

void LineControl::SetBorderColor(Color color) {
    color_ = color;
    Changed();
}

void LineControl::SetBorderStyle(int style) {
    style_ = style;
    Changed();
}

void LineControl::SetBorderWidth(int pixels) {
    width_ = pixels;
    Changed();
}

void LineControl::Paint(QPainter& painter) const {
    // With antialiasing off, horizontal and vertical lines stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(PixelPen(color_, style_, width_));
    painter.drawLine(QLineF(x1_, y1_, x2_, y2_));
}

// ---------------------------------------------------------------------------------------------
// ShapeControl

void ShapeControl::Create(DrawingFrame& frame, int shape, double left, double top, double width,
                          double height) {
    shape_ = shape;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Attach(frame);
}

void ShapeControl::Move(double left, double top) {
    left_ = left;
    top_ = top;
    Changed();
}

// The size is stored before Move, so Move's single Changed repaints with both.
void ShapeControl::Move(double left, double top, double width, double height) {
    width_ = width;
    height_ = height;
    Move(left, top);
}

void ShapeControl::SetFillColor(Color color) {
    fillColor_ = color;
    Changed();
}

void ShapeControl::SetFillStyle(int style) {
    fillStyle_ = style;
    Changed();
}

void ShapeControl::SetBorderColor(Color color) {
    borderColor_ = color;
    Changed();
}

void ShapeControl::Paint(QPainter& painter) const {
    QRectF box(left_, top_, width_, height_);
    if (shape_ == ShapeKind::Square || shape_ == ShapeKind::Circle) {
        // For example, a circle in a box 1000 wide and 600 high at (0, 0) takes a side of 600 and
        // sits at (200, 0).
        const double side = std::min(width_, height_);
        box = QRectF(left_ + (width_ - side) / 2, top_ + (height_ - side) / 2, side, side);
    }
    // The border lies inside the box.
    const double inset = TwipsPerPixel / 2.0;
    // The box is inset by half a pixel in twips on each side, so a one-pixel border centred on
    // this edge stays inside the original box.
    box.adjust(inset, inset, -inset, -inset);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(PixelPen(borderColor_, BorderStyle::Solid, 1));
    // Any fill style other than Solid leaves the inside unpainted.
    painter.setBrush(fillStyle_ == FillStyle::Solid ? QBrush(ToQColor(fillColor_)) : QBrush(Qt::NoBrush));
    if (shape_ == ShapeKind::Oval || shape_ == ShapeKind::Circle)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
    // The painter is shared by all graphics on the surface, so the brush is reset for the ones
    // painted after this one.
    painter.setBrush(Qt::NoBrush);
}

// ---------------------------------------------------------------------------------------------
// ImageControl

void ImageControl::Create(DrawingFrame& frame, double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Attach(frame);
}

void ImageControl::Move(double left, double top) {
    left_ = left;
    top_ = top;
    Changed();
}

void ImageControl::SetPicture(const QImage& picture) {
    picture_ = picture;
    Changed();
}

// A null picture draws nothing. Otherwise the picture is stretched to the stored box, without
// smoothing.
void ImageControl::Paint(QPainter& painter) const {
    if (picture_.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(left_, top_, width_, height_), picture_);
}

// ---------------------------------------------------------------------------------------------
// DrawingFrame

void DrawingFrame::Create(QWidget* parent, const std::string& caption, int left, int top, int width,
                          int height) {
    auto* surface = new Hooked<DrawingSurface>(this, QString::fromStdString(caption), parent);
    // The guard lets the callback call Detach only while the surface still exists.
    QPointer<Hooked<DrawingSurface>> guard(surface);
    AttachWidget(surface, [guard] {
        if (guard) guard->Detach();
    });
    // Graphic::Attach reads this pointer, so graphics created before this line attach to nothing.
    surface_ = surface;
    Move(left, top, width, height);
}

void DrawingFrame::SetBackColor(Color color) {
    if (surface_) {
        surface_->back = color;
        surface_->update();
    }
}

std::string DrawingFrame::Caption() const {
    return surface_ ? surface_->title().toStdString() : std::string();
}

int DrawingFrame::CaptionHeight() const {
    // Uses the surface's font, not CaptionFont, so changing the caption's points keeps the line
    // height, matching the border offset in paintEvent.
    return surface_ ? PixelsToTwips(QFontMetrics(surface_->font()).height()) : 0;
}

int DrawingFrame::CaptionLeft() const {
    return surface_ ? PixelsToTwips(surface_->captionLeft) : 0;
}

int DrawingFrame::CaptionWidth() const {
    if (!surface_ || surface_->title().isEmpty()) return 0;
    // Matches the caption box in paintEvent: the text's advance plus 6 pixels, converted to twips.
    return PixelsToTwips(QFontMetrics(surface_->CaptionFont()).horizontalAdvance(surface_->title()) + 6);
}

double DrawingFrame::CaptionPoints() const {
    // The size the window system gave, in points, whether the font was asked for in points or pixels.
    return surface_ ? QFontInfo(surface_->CaptionFont()).pointSizeF() : 0;
}

void DrawingFrame::SetCaptionPoints(double points) {
    if (!surface_) return;
    surface_->captionPoints = points;
    surface_->update();
}

void DrawingFrame::SetCaptionLeft(int twips) {
    if (!surface_) return;
    // Integer division truncates: twips that are not a multiple of TwipsPerPixel round down to a
    // whole pixel.
    surface_->captionLeft = twips / TwipsPerPixel;
    surface_->update();
}

void DrawingFrame::SetCaption(const std::string& caption) {
    if (surface_) surface_->setTitle(QString::fromStdString(caption));
}

void DrawingFrame::Move(int left, int top, int width, int height) {
    // Stores the twips as given, so Width and Height return exactly what was set rather than a
    // value rounded through pixels.
    width_ = width;
    height_ = height;
    Control::Move(left, top, width, height);
}

void DrawingFrame::SetWidth(int twips) {
    width_ = twips;
    Control::SetWidth(twips);
}

void DrawingFrame::SetHeight(int twips) {
    height_ = twips;
    Control::SetHeight(twips);
}

QImage DrawingFrame::Grab() const {
    // Before Create, the result is a null image.
    if (!surface_) return {};
    return surface_->grab().toImage();
}

} // namespace ui
