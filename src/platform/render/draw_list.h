// One frame's triangles in drawing order, batched by texture and blend.
#pragma once

#include "platform/render/graphics.h"

#include <span>

namespace sunny {

enum class Blend {
    Normal,   ///< source + destination × (1 − source alpha)
    Screen,   ///< source + destination × (1 − source colour)
    Erase,    ///< destination × (1 − source colour)
    Additive, ///< source + destination
    Opaque,   ///< source; chosen by the list itself where it gives the same pixels
};

struct Vertex {
    Point position; ///< on the design canvas
    Pixel color;
    Point uv; ///< in the texture
};

class DrawList {
public:
    struct Batch {
        Picture texture; ///< none: plain colour
        Blend blend;
        std::size_t first;
        std::size_t count;
    };

    /// Three vertices a triangle.
    void addTriangles(const Picture& texture, Blend blend, std::span<const Vertex> corners);
    /// Fills `box`, placed by `transform`, with the texture's part `uv`; a negative extent flips it.
    /// Nothing is added for what is transparent or off the canvas.
    void addQuad(const Picture& texture, Blend blend, const Affine& transform, const Rect& box, Pixel color,
                 const Rect& uv = wholeTexture);
    void clear();
    /// Drops every triangle that an opaque upright quad drawn later wholly covers. The pixels stay the same.
    void leaveOutHidden();

    const std::vector<Batch>& batches() const { return batchList; }
    const std::vector<Vertex>& vertices() const { return vertexList; }

private:
    std::vector<Batch> batchList;
    std::vector<Vertex> vertexList;
};

} // namespace sunny
