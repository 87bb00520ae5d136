#pragma once

namespace umw::app {

class CMainFrame;

// Connects the four views to the document and their texts to the status bar: the value of a
// held letter key as the message, the sky position under the mouse in a pane of its own.
void ansichtenVerbinden(CMainFrame& f);

}  // namespace umw::app
