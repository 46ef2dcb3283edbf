#pragma once

// The eight outwork shipping lines of the job window's "Shipping Cost Details" page: each shows
// an outwork company (or "N.A.") and what shipping to and from it costs in the four columns,
// with the tax share of each cost kept in startup::RunFlags::OutworkTaxShares for the job sheet totals.
namespace costing {

// Prices line 1 to 8 and then runs the job sheet totals (est_tally). "N.A." costs "0.00" with no
// tax share. A courier company ("Ship by Courier" in TForm4.ListBox27a) is priced by
// est_tally_oc; any other costs its default delivery cost (ListBox27b) times its TripFactor in
// every column whose Printing Total is not "0.00". The shares are the tax contained in the cost
// under "Costs Including Tax", the tax due on it under "Costs Excluding Tax", and 0 otherwise. A
// company found nowhere in the list is priced as the list's first company; with no company in the
// list at all the line costs "0.00".
void priceOutworkLine(int line);
void oc1();
void oc2();
void oc3();
void oc4();
void oc5();
void oc6();
void oc7();
void oc8();
// Lines 1 to 8 priced in turn, as after a change of the settings they are priced from.
void priceOutworkLines();

// Courier pricing of outwork company `company` (its index in TForm4.ListBox27): refreshes the
// job window's Printing Totals from the included slots, prices each column by the shipping method
// from the whole job sheet's discounted amount or weight, times the TripFactor, and writes the
// prices and their tax shares into every line that shows the company. Under a destination method
// the shares are 0 unless the company's destination row includes tax.
void est_tally_oc(int company);

// 1 for a company whose trip (TForm4.ListBox27d) is exactly "One Way", 2 otherwise.
int TripFactor(int company);

}  // namespace costing
