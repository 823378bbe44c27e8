// Windowless graphics inside a drawing frame: lines, shapes and images placed by coordinates in twips,
// painted by the frame over its background and clipped to it.
#pragma once

#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <string>
#include <vector>

#include "ui/controls.h"

class QPainter;

namespace ui {

// Line and border styles.
namespace BorderStyle {
constexpr int Transparent = 0, Solid = 1, Dash = 2, Dot = 3;
}
// Shapes of a shape control.
namespace ShapeKind {
constexpr int Rectangle = 0, Square = 1, Oval = 2, Circle = 3;
}
// Fill of a shape.
namespace FillStyle {
constexpr int Solid = 0, Transparent = 1;
}

class Graphic;
class DrawingFrame;

// The drawing frame's widget: its back colour, its own border and caption, then the graphics in
// creation order. The graphics kept above the frame's controls are painted by a layer over them.
class DrawingSurface : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;
    std::vector<const Graphic*> graphics;
    Color back = Colors::White;
    // The caption's left edge, in pixels, and its size in points (0: the frame's own).
    int captionLeft = 6;
    double captionPoints = 0;
    QFont CaptionFont() const;
    // The layer of the graphics kept above, made with the first of them and raised over the frame's
    // controls whenever one of them changes.
    QWidget* aboveLayer = nullptr;
    void RaiseAboveLayer();
    void PaintGraphics(QPainter& painter, bool above) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// What every graphic has: its frame, visibility, and a repaint of the frame on change.
class Graphic {
  public:
    Graphic() = default;
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;
    virtual ~Graphic();

    bool IsCreated() const { return surface_ != nullptr; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Painted over the frame's controls (labels and their backgrounds) rather than under them, so that no
    // control hides it.
    bool Above() const { return above_; }
    void SetAbove(bool above);

    // Paints the graphic; coordinates in twips, the painter scaled to them.
    virtual void Paint(QPainter& painter) const = 0;

  protected:
    void Attach(DrawingFrame& frame);
    void Changed();

  private:
    QPointer<DrawingSurface> surface_;
    bool visible_ = true;
    bool above_ = false;
};

// A straight line from (X1, Y1) to (X2, Y2).
class LineControl : public Graphic {
  public:
    void Create(DrawingFrame& frame);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetPoints(double x1, double y1, double x2, double y2);
    Color BorderColor() const { return color_; }
    void SetBorderColor(Color color);
    int GetBorderStyle() const { return style_; }
    void SetBorderStyle(int style);
    int BorderWidth() const { return width_; }
    void SetBorderWidth(int pixels);
    void Paint(QPainter& painter) const override;

  private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color color_ = Colors::Black;
    int style_ = BorderStyle::Solid;
    int width_ = 1;
};

// A rectangle, square, oval or circle in its box; a square or circle takes the box's shorter side,
// centred.
class ShapeControl : public Graphic {
  public:
    void Create(DrawingFrame& frame, int shape, double left, double top, double width, double height);
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    int Shape() const { return shape_; }
    Color FillColor() const { return fillColor_; }
    void SetFillColor(Color color);
    int GetFillStyle() const { return fillStyle_; }
    void SetFillStyle(int style);
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color color);
    void Paint(QPainter& painter) const override;

  private:
    int shape_ = ShapeKind::Rectangle;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Color fillColor_ = Colors::Black;
    int fillStyle_ = FillStyle::Transparent;
    Color borderColor_ = Colors::Black;
};

// A picture at its natural place and size.
class ImageControl : public Graphic {
  public:
    void Create(DrawingFrame& frame, double left, double top, double width, double height);
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void Move(double left, double top);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    void Paint(QPainter& painter) const override;

  private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QImage picture_;
};

// A frame with a caption whose graphics are painted over its back colour and clipped to it. It keeps
// its size in twips as given, so that coordinates computed from it are exact.
class DrawingFrame : public Control {
  public:
    void Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // The height of the caption's line at the frame's top, in twips.
    int CaptionHeight() const;
    // Where the caption stands: its left edge and its width with its margins, in twips.
    int CaptionLeft() const;
    int CaptionWidth() const;
    void SetCaptionLeft(int twips);
    // The caption's type size in points; 0 gives the frame's own. The caption's line keeps its height.
    double CaptionPoints() const;
    void SetCaptionPoints(double points);
    // The colour under the graphics; white unless set.
    void SetBackColor(Color color);
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Move(int left, int top, int width, int height);
    void SetWidth(int twips);
    void SetHeight(int twips);
    // The frame's picture as shown, for looking at it.
    QImage Grab() const;

  private:
    QPointer<DrawingSurface> surface_;
    int width_ = 0, height_ = 0;
    friend class Graphic;
};

} // namespace ui
