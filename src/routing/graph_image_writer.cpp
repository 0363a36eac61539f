#include <cstdlib>
#include <new>
#include <utility>

#include "platform/system/c_handle.h"
#include "routing/graph_image.h"
#include "server/exceptions.h"

extern "C" {
#include <grass/dgl.h>
}

namespace orvane {
namespace {

/// Despite its name, this is as wide as a `long`.
using Word = dglInt32_t;

constexpr dglByte_t kVersion = 3;
constexpr BYTE kLittleEndian = 1;

void Check(int result) {
  if (result < 0) throw std::bad_alloc();
}

void AddEdge(dglGraph_s& graph, const RoadEdge& edge) {
  const int result = dglAddEdgeX(&graph, edge.head, edge.tail, edge.cost, edge.id, nullptr, nullptr,
                                 nullptr, edge.one_way ? DGL_ES_DIRECTED : 0);
  // That flag also asks for a reversed edge under the same id, which dglib then refuses.
  if (!edge.one_way || result != -DGL_ERR_EdgeAlreadyExist) Check(result);
}

/// Flattening ends by destroying the tree of edges and then that of nodes, and forgets each node's
/// set of the edges that reach it. As the allocator of the first tree, this sees it go, and frees
/// those sets in between. It leaves null in their place, so a dglib that remembers them is as safe.
class CInEdgeSetReaper : public libavl_allocator {
 public:
  explicit CInEdgeSetReaper(dglGraph_s& graph)
      : libavl_allocator{Allocate, Free},
        graph_(graph),
        allocator_(std::exchange(EdgeTree()->tavl_alloc, this)) {}

  ~CInEdgeSetReaper() {
    if (EdgeTree()) EdgeTree()->tavl_alloc = allocator_;
  }

 private:
  tavl_table* EdgeTree() const { return static_cast<tavl_table*>(graph_.pEdgeTree); }
  tavl_table* NodeTree() const { return static_cast<tavl_table*>(graph_.pNodeTree); }

  static void* Allocate(libavl_allocator* base, std::size_t size) {
    const auto& self = *static_cast<CInEdgeSetReaper*>(base);
    return self.allocator_->libavl_malloc(self.allocator_, size);
  }

  static void Free(libavl_allocator* base, void* block) {
    const auto& self = *static_cast<CInEdgeSetReaper*>(base);
    if (block == self.EdgeTree() && self.NodeTree()) FreeInEdgeSets(self.NodeTree());
    self.allocator_->libavl_free(self.allocator_, block);
  }

  static void FreeInEdgeSets(tavl_table* nodes) {
    tavl_traverser walk;
    for (void* node = tavl_t_first(&walk, nodes); node; node = tavl_t_next(&walk)) {
      std::free(std::exchange(static_cast<dglTreeNode2_s*>(node)->pv3, nullptr));
    }
  }

  const dglGraph_s& graph_;
  libavl_allocator* const allocator_;  ///< The tree's own, which does the work.
};

void Flatten(dglGraph_s& graph) {
  CInEdgeSetReaper reaper(graph);
  Check(dglFlatten(&graph));
}

/// Copies words from one of dglib's buffers to the file.
class CNarrowingCopier {
 public:
  CNarrowingCopier(const dglByte_t* buffer, Word size, ByteWriter& writer)
      : reader_({buffer, static_cast<std::size_t>(size)}), writer_(writer) {}

  /// A size or an offset in dglib's buffers as one in the file's.
  static LONG NarrowSize(Word bytes) {
    const std::size_t narrowed = bytes / sizeof(Word) * sizeof(LONG);
    Require(std::in_range<LONG>(narrowed));
    return static_cast<LONG>(narrowed);
  }

  bool AtEnd() const { return reader_.remaining() == 0; }

  LONG CopyValue() {
    const auto value = static_cast<LONG>(reader_.Read<Word>());
    writer_.Write<LONG>(value);
    return value;
  }

  void CopyOffset() { writer_.Write<LONG>(NarrowSize(reader_.Read<Word>())); }

 private:
  ByteReader reader_;
  ByteWriter& writer_;
};

void WriteHeader(const dglGraph_s& graph, ByteWriter& writer) {
  writer.Write<BYTE>(graph.Version);
  writer.Write<BYTE>(kLittleEndian);
  writer.Write<LONG>(static_cast<LONG>(graph.NodeAttrSize));
  writer.Write<LONG>(static_cast<LONG>(graph.EdgeAttrSize));
  writer.Write<std::int64_t>(graph.nnCost);
  for (const Word count : {graph.cNode, graph.cHead, graph.cTail, graph.cAlone, graph.cEdge}) {
    writer.Write<LONG>(static_cast<LONG>(count));
  }
  writer.Write<LONG>(CNarrowingCopier::NarrowSize(graph.iNodeBuffer));
  writer.Write<LONG>(CNarrowingCopier::NarrowSize(graph.iEdgeBuffer));
}

void WriteNodeBuffer(const dglGraph_s& graph, ByteWriter& writer) {
  for (CNarrowingCopier copier(graph.pNodeBuffer, graph.iNodeBuffer, writer); !copier.AtEnd();) {
    copier.CopyValue();   // Number.
    copier.CopyValue();   // Status.
    copier.CopyOffset();  // Edge sets.
  }
}

void WriteEdgeBuffer(const dglGraph_s& graph, ByteWriter& writer) {
  CNarrowingCopier copier(graph.pEdgeBuffer, graph.iEdgeBuffer, writer);
  for (Word edge = 0; edge < graph.cEdge; ++edge) {
    copier.CopyOffset();  // Head.
    copier.CopyOffset();  // Tail.
    copier.CopyValue();   // Status.
    copier.CopyValue();   // Cost.
    copier.CopyValue();   // Id.
  }
  while (!copier.AtEnd()) {
    for (LONG left_in_set = copier.CopyValue(); left_in_set > 0; --left_in_set) copier.CopyOffset();
  }
}

}  // namespace

void WriteGraphImage(std::span<const RoadEdge> edges, ByteWriter& writer) {
  dglGraph_s graph;
  Word opaque[std::size(graph.aOpaqueSet)] = {};
  Check(dglInitialize(&graph, kVersion, /*NodeAttrSize=*/0, /*EdgeAttrSize=*/0, opaque));
  const CHandle<dglGraph_s, dglRelease> release(&graph);
  for (const RoadEdge& edge : edges) AddEdge(graph, edge);
  Flatten(graph);

  WriteHeader(graph, writer);
  WriteNodeBuffer(graph, writer);
  WriteEdgeBuffer(graph, writer);
}

}  // namespace orvane
