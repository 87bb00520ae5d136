#pragma once

namespace umw::app {

class CMainFrame;

// "Als CSV speichern..." of the output window: the coordinate listing as a table for spreadsheets.
void ephemeridenAlsCsvSpeichern(CMainFrame& f);

}  // namespace umw::app
