// Lays parsed markup out in boxes: lines of text runs, line breaks and simple tables.
#include "skin/tooltip/markup.h"

#include <algorithm>

namespace skintip {

namespace {

// Keeps the state of the current line and appends boxes and fills to a shared layout; boxes get
// provisional positions that EndLine and Table later shift.
class Layouter {
 public:
  Layouter(TextMeasure& measure, MarkupLayout* out) : measure_(measure), out_(out) {}

  // Lays out items[begin, end) (text and breaks, tables) at (x0, y0); returns the end.
  void Flow(const std::vector<MarkupItem>& items, size_t begin, size_t end, int x0, int y0, int* width, int* height) {
    x0_ = x0;
    x_ = x0;
    lineTop_ = y0;
    lineHeight_ = 0;
    // Index of the current line's first box, so EndLine aligns only that line.
    lineStart_ = out_->boxes.size();
    int w = 0;
    for (size_t i = begin; i < end; ++i) {
      const MarkupItem& item = items[i];
      switch (item.kind) {
        case ItemKind::kText: {
          int tw = 0, th = 0;
          measure_.Measure(item.style, item.text, &tw, &th);
          // Placed at the line top for now; EndLine moves it down once the line's tallest run is
          // known.
          out_->boxes.push_back({{x_, lineTop_, x_ + tw, lineTop_ + th}, item.text, item.style, item.href});
          x_ += tw;
          lineHeight_ = std::max(lineHeight_, th);
          // Remembered so an empty line made by consecutive breaks is as tall as the text before
          // it.
          lastHeight_ = th;
          break;
        }
        case ItemKind::kBreak:
          EndLine(&w, true);
          break;
        case ItemKind::kTable: {
          // A table starts on a fresh line; the unforced end adds no height when the line is
          // already empty.
          EndLine(&w, false);
          size_t close = i + 1;
          while (close < end && items[close].kind != ItemKind::kTableEnd) ++close;
          int tw = 0, th = 0;
          Table(items, i + 1, close, x0_, lineTop_, &tw, &th);
          w = std::max(w, tw);
          lineTop_ += th;
          x_ = x0_;
          lineStart_ = out_->boxes.size();
          // The loop's increment then steps past the kTableEnd.
          i = close;
          break;
        }
        default:
          break;
      }
    }
    // Closes the last line; w is an absolute right edge, so x0 is subtracted to give a width.
    EndLine(&w, false);
    *width = w - x0;
    *height = lineTop_ - y0;
  }

  int lastHeight_ = 0;

 private:
  void EndLine(int* width, bool forced) {
    // No boxes and the cursor still at the start means the line is empty.
    if (out_->boxes.size() == lineStart_ && x_ == x0_) {
      // An empty line still takes its height when a break asks for it.
      if (forced) lineTop_ += lastHeight_;
      return;
    }
    // Trailing spaces take no width.
    MarkupBox& last = out_->boxes.back();
    // For "Hi  " only "Hi" is measured, so the box ends at its left plus the width of "Hi".
    if (!last.text.empty() && last.text.back() == ' ') {
      std::string trimmed = last.text;
      while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
      int tw = 0, th = 0;
      if (!trimmed.empty()) measure_.Measure(last.style, trimmed, &tw, &th);
      x_ = last.rect.left + tw;
      last.rect.right = x_;
      last.text = trimmed;
    }
    for (size_t b = lineStart_; b < out_->boxes.size(); ++b) {
      MarkupBox& box = out_->boxes[b];
      int h = box.rect.bottom - box.rect.top;
      // Bottom-aligns each run: with line height 16, a 12-pixel box gets top = lineTop_ + 4.
      box.rect.top = lineTop_ + lineHeight_ - h;
      box.rect.bottom = box.rect.top + h;
    }
    *width = std::max(*width, x_);
    lineTop_ += lineHeight_;
    lineHeight_ = 0;
    x_ = x0_;
    lineStart_ = out_->boxes.size();
  }

  // Two passes: each cell is laid out at the origin to learn its size, then its boxes are shifted
  // into the grid.
  void Table(const std::vector<MarkupItem>& items, size_t begin, size_t end, int x0, int y0, int* width,
             int* height) {
    struct Cell {
      size_t begin, end;
      MarkupStyle style;
      int w = 0, h = 0;
      size_t firstBox = 0, lastBox = 0;
      size_t firstFill = 0;
    };
    std::vector<std::vector<Cell>> rows;
    for (size_t i = begin; i < end; ++i) {
      if (items[i].kind == ItemKind::kRow) rows.emplace_back();
      if (items[i].kind == ItemKind::kCell) {
        // A cell before any row opens an implicit first row.
        if (rows.empty()) rows.emplace_back();
        size_t j = i + 1;
        while (j < end && items[j].kind != ItemKind::kCell && items[j].kind != ItemKind::kRow) ++j;
        rows.back().push_back({i + 1, j, items[i].style});
        // The loop's increment lands on the next row or cell item.
        i = j - 1;
      }
    }
    std::vector<int> columns, rowHeights(rows.size(), 0);
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) {
        Cell& cell = rows[r][c];
        // Laid out at the origin, moved into place once the grid is known.
        cell.firstFill = out_->fills.size();
        cell.firstBox = out_->boxes.size();
        Layouter inner(measure_, out_);
        inner.lastHeight_ = lastHeight_;
        // A separate Layouter has its own line state but writes into the same output and inherits
        // lastHeight_.
        inner.Flow(items, cell.begin, cell.end, 0, 0, &cell.w, &cell.h);
        cell.lastBox = out_->boxes.size();
        if (columns.size() <= c) columns.push_back(0);
        // A cell 30 pixels wide makes its column at least 34 with padding on both sides.
        columns[c] = std::max(columns[c], cell.w + 2 * kCellPadding);
        rowHeights[r] = std::max(rowHeights[r], cell.h + 2 * kCellPadding);
      }
    }
    int y = y0;
    for (size_t r = 0; r < rows.size(); ++r) {
      int x = x0;
      for (size_t c = 0; c < rows[r].size(); ++c) {
        Cell& cell = rows[r][c];
        int dx = x + kCellPadding, dy = y + kCellPadding;
        for (size_t b = cell.firstBox; b < cell.lastBox; ++b) {
          PixelRect& rect = out_->boxes[b].rect;
          rect = {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
        }
        // The fill spans the whole grid slot, not just the cell's content, so backgrounds in a
        // column line up.
        if (cell.style.hasBackground)
          out_->fills.push_back({{x, y, x + columns[c], y + rowHeights[r]}, cell.style.background});
        x += columns[c];
      }
      y += rowHeights[r];
    }
    // Reported as an absolute right edge, matching what EndLine stores, so Flow can take the
    // maximum.
    int w = 0;
    for (int c : columns) w += c;
    *width = x0 + w;
    *height = y - y0;
  }

  TextMeasure& measure_;
  MarkupLayout* out_;
  int x0_ = 0, x_ = 0, lineTop_ = 0, lineHeight_ = 0;
  size_t lineStart_ = 0;
};

}  // namespace

MarkupLayout LayoutMarkup(const std::vector<MarkupItem>& items, TextMeasure& measure) {
  MarkupLayout layout;
  Layouter layouter(measure, &layout);
  int bodyHeight = 0, ignored = 0;
  // The default style's height of "Ag" makes a break before any text as tall as body text.
  measure.Measure(MarkupStyle{}, "Ag", &ignored, &bodyHeight);
  layouter.lastHeight_ = bodyHeight;
  layouter.Flow(items, 0, items.size(), 0, 0, &layout.width, &layout.height);
  return layout;
}

}  // namespace skintip
