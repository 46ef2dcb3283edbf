/*
 * Computes docked rectangles by cutting strips off the client area, in the order top, bottom,
 * left, right, with what remains going to alClient. Top and bottom strips therefore span the full
 * width, and side strips fit between them. Results keep the order of the input items.
 */
#include "gui/align_layout.h"

#include <algorithm>
#include <numeric>

namespace gui {

using forms::TAlign;
using forms::TRect;

namespace {

int width(const TRect& r) { return r.Right - r.Left; }
int height(const TRect& r) { return r.Bottom - r.Top; }

// Returns indices, not items, so each result can be written back to its item's slot. The item
// nearest the docking edge comes first.
std::vector<size_t> ordered(const std::vector<AlignItem>& items, TAlign a) {
    std::vector<size_t> idx;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].align == a) idx.push_back(i);
    // Ties keep the creation order, as the class library's z-order does.
    std::stable_sort(idx.begin(), idx.end(), [&](size_t x, size_t y) {
        const TRect& rx = items[x].bounds;
        const TRect& ry = items[y].bounds;
        switch (a) {
            case TAlign::alTop: return rx.Top < ry.Top;
            case TAlign::alBottom: return rx.Bottom > ry.Bottom;
            case TAlign::alLeft: return rx.Left < ry.Left;
            case TAlign::alRight: return rx.Right > ry.Right;
            default: return false;
        }
    });
    return idx;
}

}  // namespace

std::vector<TRect> alignControls(const TRect& client, const std::vector<AlignItem>& items) {
    std::vector<TRect> out;
    out.reserve(items.size());
    // Items with no docking keep these bounds.
    for (const AlignItem& it : items) out.push_back(it.bounds);
    TRect rest = client;
    for (size_t i : ordered(items, TAlign::alTop)) {
        // A strip never exceeds the space left: an item 50 high with 30 remaining gets 30, and
        // later ones get 0.
        const int h = std::min(height(items[i].bounds), std::max(0, height(rest)));
        out[i] = {rest.Left, rest.Top, rest.Right, rest.Top + h};
        rest.Top += h;
    }
    for (size_t i : ordered(items, TAlign::alBottom)) {
        const int h = std::min(height(items[i].bounds), std::max(0, height(rest)));
        out[i] = {rest.Left, rest.Bottom - h, rest.Right, rest.Bottom};
        rest.Bottom -= h;
    }
    for (size_t i : ordered(items, TAlign::alLeft)) {
        const int w = std::min(width(items[i].bounds), std::max(0, width(rest)));
        out[i] = {rest.Left, rest.Top, rest.Left + w, rest.Bottom};
        rest.Left += w;
    }
    for (size_t i : ordered(items, TAlign::alRight)) {
        const int w = std::min(width(items[i].bounds), std::max(0, width(rest)));
        out[i] = {rest.Right - w, rest.Top, rest.Right, rest.Bottom};
        rest.Right -= w;
    }
    // Several alClient items all receive the same rectangle.
    for (size_t i : ordered(items, TAlign::alClient)) out[i] = rest;
    return out;
}

}  // namespace gui
