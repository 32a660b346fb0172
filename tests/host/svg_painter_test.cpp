/*
 * Checks the game's own SVG painter against a library, using the pieces of art that can be reached
 * from the books, and then checks that it throws on input it can't paint. Both painters get the
 * same document and an image of the same size. The pictures are compared block by block, so small
 * differences in edge smoothing pass.
 */
#include "host/render/svg_painter.h"

#include <gtest/gtest.h>

#include <set>

#include "content/content.h"
#include "host/render/image.h"
#include "host/render/svg_document.h"

namespace kelvane::test {
namespace {

// Symbols may share other symbols, so each is entered once. Marking it before going into its
// placements also ends the walk if symbols hold each other in a ring.
void collectPieces(const art::Symbol& symbol, std::set<const art::Piece*>& pieces,
                   std::set<const art::Symbol*>& seen) {
  if (!seen.insert(&symbol).second) return;
  for (const art::Placement& placement : symbol.placements) {
    if (placement.piece) pieces.insert(placement.piece);
    if (placement.symbol) collectPieces(*placement.symbol, pieces, seen);
  }
}

/// The share of 4 x 4 blocks whose premultiplied channels differ by more than a few levels on
/// average: single pixels along an edge may differ, a misplaced shape or a wrong colour not.
double differingShare(const Image& a, const Image& b) {
  std::int64_t blocks = 0;
  std::int64_t differing = 0;
  for (int y0 = 0; y0 < a.height(); y0 += 4) {
    for (int x0 = 0; x0 < a.width(); x0 += 4) {
      int sums[2][4] = {};
      for (int y = y0; y < std::min(a.height(), y0 + 4); ++y) {
        for (int x = x0; x < std::min(a.width(), x0 + 4); ++x) {
          for (int channel = 0; channel < 4; ++channel) {
            sums[0][channel] += a.row(y)[x] >> 8 * channel & 0xff;
            sums[1][channel] += b.row(y)[x] >> 8 * channel & 0xff;
          }
        }
      }
      int most = 0;
      for (int channel = 0; channel < 4; ++channel)
        most = std::max(most, std::abs(sums[0][channel] - sums[1][channel]));
      ++blocks;
      // Sixteen pixels times eight levels: one pixel off by 120 passes, but two that are each too
      // bright by 100 add up to 200 and count. A block cut short by the image's edge keeps the
      // same limit, so its pixels may differ more.
      differing += most > 16 * 8;
    }
  }
  return blocks ? static_cast<double>(differing) / blocks : 0;
}

TEST(SvgPainter, PaintsEveryPieceOfTheGameAsTheSvgLibraryDoes) {
  std::set<const art::Piece*> pieces;
  std::set<const art::Symbol*> seen;
  for (const art::Book* book : content::books()) {
    for (const art::Symbol* symbol : book->symbols) collectPieces(*symbol, pieces, seen);
  }
  // Without this, a walk that found nothing would pass with nothing compared.
  ASSERT_GT(pieces.size(), 1000u);
  // A sixth of the size that the stage is shown at on a large screen, which is enough to tell.
  constexpr double scale = 0.25;
  for (const art::Piece* piece : pieces) {
    const PixelBox box = PixelBox::around(Matrix::scaling(scale, scale).map(piece->box));
    if (box.empty()) continue;
    // The box is already in scaled pixels, so the shift comes after the scaling: a piece that
    // starts at x 400 is scaled to 100 and then moved to 0.
    const Matrix view = Matrix::translation(-box.x, -box.y) * Matrix::scaling(scale, scale);
    const std::string document = piece->document(view, box.w, box.h);
    const Image ours(box.w, box.h);
    const Image library(box.w, box.h);
    try {
      paintSvg(document, ours.cairo().get());
    } catch (const UnreadableSvg& error) {
      ADD_FAILURE() << error.what() << " in " << document.substr(0, 400);
      continue;
    }
    SvgDocument(document).render(library);
    // In a picture of up to 50 blocks, such as 28 by 28 pixels with its 49, a single differing
    // block is enough to fail.
    EXPECT_LT(differingShare(ours, library), 0.02) << document.substr(0, 400);
  }
}

TEST(SvgPainter, RefusesWhatItDoesNotKnow) {
  // One of these holds a group that uses itself: the painter has to notice the ring and throw, not
  // follow it without end.
  const char* const documents[] = {
      R"svg(<svg width="4" height="4"><rect width="4" height="4"/><text>A</text></svg>)svg",
      R"svg(<svg width="4" height="4" viewBox="0 0 2 2"><rect width="4" height="4"/></svg>)svg",
      R"svg(<svg width="4" height="4"><rect width="4" height="4" filter="url(#f)"/></svg>)svg",
      R"svg(<svg width="4" height="4"><rect width="4" height="4" fill="red"/></svg>)svg",
      R"svg(<svg width="4" height="4"><rect width="4" height="4" fill="url(#nowhere)"/></svg>)svg",
      // A stop that can't be read, after the gradient has been made.
      R"svg(<svg width="4" height="4"><linearGradient id="g"><stop stop-color="red"/></linearGradient><rect width="4" height="4" fill="url(#g)"/></svg>)svg",
      R"svg(<svg width="4" height="4"><path d="M0 0 X4 4"/></svg>)svg",
      R"svg(<svg width="4" height="4"><g id="a"><use href="#a"/></g><use href="#a"/></svg>)svg",
      R"svg(<svg width="4" height="4"><rect width="4" height="4">)svg",
      R"svg(<svg width="4" height="4"><rect width="&amp;"/></svg>)svg",
  };
  for (const char* document : documents) {
    const Image image(4, 4);
    EXPECT_THROW(paintSvg(document, image.cairo().get()), UnreadableSvg) << document;
  }
}

}  // namespace
}  // namespace kelvane::test
