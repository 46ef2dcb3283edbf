#pragma once

#include "gui/widget_peer.h"

#include <functional>
#include <vector>

namespace gui {

// Makes the peer (and so the widget) for a control. Makers are asked in the order they were added;
// the first that knows the control's kind makes the peer, and a control no maker knows gets a plain
// container. The host is given its factory when it is created.
class PeerFactory {
public:
    using Maker = std::function<WidgetPeer*(forms::TControl& control, QWidget* parent, PeerSite& site)>;

    void add(Maker maker) { makers_.push_back(std::move(maker)); }
    template <class Control, class Peer>
    void add() {
        add([](forms::TControl& c, QWidget* parent, PeerSite& site) -> WidgetPeer* {
            auto* typed = dynamic_cast<Control*>(&c);
            return typed ? new Peer(*typed, parent, site) : nullptr;
        });
    }
    WidgetPeer* make(forms::TControl& control, QWidget* parent, PeerSite& site) const;

private:
    std::vector<Maker> makers_;
};

// Every kind of control the front end shows.
PeerFactory standardPeers();

}  // namespace gui
