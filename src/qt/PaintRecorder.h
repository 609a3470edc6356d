#pragma once

#include <QPoint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/DrawOp.h"
#include "qt/ClientArea.h"

namespace holvinde {

// The canvas a dialog paints on in the Qt window: it keeps each drawing as a
// drawing operation (what the program asked for) and as a picture for the
// client area, placed in layout pixels from the corner of its anchor control.
class PaintRecorder : public Canvas {
 public:
  // The corner of an anchor control in layout pixels; (0, 0) for none.
  using AnchorCorner = std::function<QPoint(int anchorId)>;

  PaintRecorder(AnchorCorner anchorCorner, std::vector<DrawOp>& ops,
                std::vector<ClientArea::Picture>& pictures);

  void DrawBitmap(int anchorId, int x, int y, int bitmapId) override;
  void DrawBitmapScaled(int anchorId, int x, int y, int bitmapId, double scale) override;
  void DrawBitmapColumns(int anchorId, int x, int y, int bitmapId, int partX, int partWidth,
                         double scale) override;
  bool DrawImageFile(int anchorId, int x, int y, const std::string& path) override;
  bool DrawImageFileColumns(int anchorId, int x, int y, const std::string& path, int partX,
                            int partWidth, double scale) override;
  void DrawMarkFrame(int anchorId, const Rect& rect) override;

 private:
  void Add(const DrawOp& op, int bitmapId, const QImage& image, qreal scale = 1);
  // Records a strip of columns [partX, partX + partWidth) of a picture of
  // the given unscaled height, drawn at scale.
  void AddColumns(DrawOp op, const QImage& image, double height, int partX, int partWidth,
                  double scale);
  QPoint Corner(const DrawOp& op) const;

  AnchorCorner anchorCorner_;
  std::vector<DrawOp>& ops_;
  std::vector<ClientArea::Picture>& pictures_;
};

}  // namespace holvinde
