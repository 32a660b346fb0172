#pragma once

#include <optional>
#include <vector>

#include "tools/artwork/compiler.h"

namespace kelvane::artwork {

/// Flattens the elements of one symbol into its list of placements.
class Compiler::SymbolBuilder {
 public:
  SymbolBuilder(Compiler& compiler, Node root) : compiler_(compiler), root_(root) {}

  art::Symbol build(bool bare, const Heritage& heritage);

 private:
  /// What the groups around an element do to it.
  struct Context {
    Heritage heritage;
    std::vector<bool> frames;
    /// Keys and opacity: one pose, or one for each frame. They are left to the stage, so that
    /// moving a piece does not mean drawing it again.
    std::shared_ptr<const std::vector<art::Pose>> motion;
    /// The transforms inside the motion.
    Matrix matrix;
    bool moving = false;
    /// In the symbol's coordinates.
    std::optional<Rect> crop;
    /// A zoom's crop is never turned, so the piece's box can do the cutting.
    bool cropByBox = false;
    bool ignoresPointer = false;
    /// Inside data-still: the frame that is drawn, and how many its symbol has.
    int stillFrame = 0;
    int stillFrameCount = 0;
  };

  void visit(Node node, Context context);
  void visitContent(Node node, bool bare, Context context);
  /// False if the node is left out.
  bool enter(Node node, Context& context);
  void applyMotion(Node node, Context& context) const;
  void addDrawing(Node node, bool bare, const Context& context);
  void finishDrawing();
  void addChild(Node node, const Context& context);
  art::Placement& addPlacement(const Context& context, const Matrix& inner);
  void checkName(Node node, const std::vector<bool>& frames);
  bool hasTimeline(Node node) const;

  Compiler& compiler_;
  Node root_;
  int frameCount_ = 1;
  std::vector<art::Placement> placements_;
  std::vector<art::Label> labels_;
  std::map<std::string_view, std::vector<bool>> namesTaken_;

  /// The run of plain drawing that is being gathered.
  Drawing run_;
  Context runContext_;
  Node runStart_;
};

}  // namespace kelvane::artwork
