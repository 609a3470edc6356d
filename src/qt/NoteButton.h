#pragma once

#include <QPushButton>
#include <QSizeF>

class QPainter;
class QPointF;

namespace holvinde {

// The caption of a push button that plays a note: an eighth note.
inline constexpr char16_t kEighthNote = u'\u266A';

// A push button whose caption is an eighth note, drawn as a small picture
// rather than set in a font: the desktop's font has no such glyph, and
// finding one in another font costs the start of the window a font
// fallback list and a second face. The note is drawn crisp at any size in
// the button's text colour (greyed with the button when it is disabled).
// Its text stays the note, so the control reads and behaves as a push
// button with that caption.
class NoteButton : public QPushButton {
 public:
  explicit NoteButton(QWidget* parent);

  // The note's size for a caption font of `pixelSize` pixels, as drawn.
  static QSizeF NoteSize(int pixelSize);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Draws an eighth note of `size` (NoteSize) with its top left corner at
// `topLeft`, filled in the painter's brush.
void DrawEighthNote(QPainter& painter, const QPointF& topLeft, const QSizeF& size);

}  // namespace holvinde
