#pragma once

namespace forms {

class TControl;

// What changed in a control, so that its peer re-reads just that from the control.
enum class Property {
    Geometry,
    Visible,
    Enabled,
    Font,
    Color,
    Text,       // caption or text
    Items,      // list items, memo lines, menu children, tabs
    ItemIndex,  // current item, selection, active page, current cell or node
    Checked,
    Value,      // numeric value, range, position
    Cells,      // grid cells, sizes, tree nodes, canvas record
    Other,      // anything else a peer may show (hint, read-only, styles, images)
    Children,   // a parkable child came onto the container or was parked (sent to the container)
};

// A front-end widget attached to a control while the control is shown. All state lives in the
// control: the peer only mirrors it, and hands what the user does back to the control's user-input
// methods, which decide which handlers fire.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // Pushes one property of the control to the widget with the widget's own signals blocked.
    virtual void update(Property p) = 0;
};

}  // namespace forms
