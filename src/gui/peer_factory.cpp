/*
 * Turns a control into its peer by walking a list of makers that standardPeers fills, each resting
 * on a dynamic_cast. A control can match several classes, so the order of the add calls decides
 * which peer it gets.
 */
#include "gui/peer_factory.h"

#include "forms/rich_edit.h"
#include "gui/com_peers.h"
#include "gui/ext_peers.h"
#include "gui/grid_peers.h"
#include "gui/rich_edit_peer.h"
#include "gui/std_peers.h"

namespace gui {

WidgetPeer* PeerFactory::make(forms::TControl& control, QWidget* parent, PeerSite& site) const {
    // A null result means the maker declines, and the search goes on.
    for (const Maker& m : makers_)
        if (WidgetPeer* p = m(control, parent, site)) return p;
    return new ContainerPeer(control, parent, site);
}

PeerFactory standardPeers() {
    using namespace forms;
    PeerFactory f;
    f.add<TLabel, LabelPeer>();
    f.add<TEdit, EditPeer>();
    // The mode counts here as well as the class: a TRichEdit with PlainText on yields nullptr and
    // is left to the makers below.
    f.add([](TControl& c, QWidget* parent, PeerSite& site) -> WidgetPeer* {  // rich edits in Rich Text mode
        auto* rich = dynamic_cast<TRichEdit*>(&c);
        return rich && !rich->PlainText() ? new RichEditPeer(*rich, parent, site) : nullptr;
    });
    f.add<TMemo, MemoPeer>();
    f.add<TComboBox, ComboBoxPeer>();
    // The cast also accepts derived classes, so a maker for a base class must stay below those for
    // its subclasses, or it takes their controls.
    f.add<TDirectoryListBox, DirectoryListBoxPeer>();
    f.add<TListBox, ListBoxPeer>();
    f.add<TCheckBox, CheckBoxPeer>();
    f.add<TRadioButton, RadioButtonPeer>();
    f.add<TButton, ButtonPeer>();
    f.add<TSpeedButton, SpeedButtonPeer>();
    f.add<TGroupBox, GroupBoxPeer>();
    f.add<TPanel, PanelPeer>();
    f.add<TRadioGroup, RadioGroupPeer>();
    f.add<TPageControl, PageControlPeer>();
    f.add<TStatusBar, StatusBarPeer>();
    f.add<TToolBar, ToolBarPeer>();
    f.add<TToolButton, ToolButtonPeer>();
    f.add<TProgressBar, ProgressBarPeer>();
    f.add<TSpinEdit, SpinEditPeer>();
    f.add<TUpDown, UpDownPeer>();
    f.add<TScrollBar, ScrollBarPeer>();
    f.add<TTrackBar, TrackBarPeer>();
    f.add<TMonthCalendar, MonthCalendarPeer>();
    f.add<TDateTimePicker, DateTimePickerPeer>();
    f.add<TStringGrid, StringGridPeer>();
    f.add<TTreeView, TreeViewPeer>();
    f.add<TImage, ImagePeer>();
    f.add<TShape, ShapePeer>();
    f.add<TPaintBox, PaintBoxPeer>();
    f.add<TBevel, BevelPeer>();
    f.add<TScrollBox, ScrollBoxPeer>();
    f.add<TSplitter, SplitterPeer>();
    // The makers capture nothing, so the factory can be copied freely.
    return f;
}

}  // namespace gui
