#pragma once

// The Digivane edition: the windows set up for digital printing only. Everything that belongs to
// offset and wide-format printing (film, plates, press set-up, inks, wash-ups, numbering,
// impressions per hour, wide-format media) is hidden, "Press/Digital Printer" wording becomes
// "Digital Printer", and the controls below what was removed move up to close the gaps.
namespace startup {

// Relabels the nine windows once, at start-up, while the Digivane marker exists. Nothing undoes
// it during the run. Only captions, visibility, positions, sizes and fonts change, except that
// the press dialog's printing method becomes "Digital Printing" and is locked; hidden controls
// and cost cells moved off their page keep their values.
void rdsetup();

// The steps of rdsetup, window by window, in the order rdsetup runs them.
void relabelMainWindow();
void relabelJobWindow();
void relabelRunDetails();
void relabelRunDetailsCosting();
void relabelSettingsDetails();
void relabelCostDetails();
void relabelAboutAndWelcome();
void relabelPressDialog();
void relabelGuidedEditor();

}  // namespace startup
