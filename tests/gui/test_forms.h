/*
 * Supplies two ready-made windows whose controls report what happens to them. Controls are made by
 * the member initialisers, which run after the TForm base is built and before the constructor body
 * places, fills and wires them. Most handlers come from log(), which wraps a name in a closure
 * that appends it to the form's events vector, so a test can act on a control and compare the
 * vector with the sequence it expects. The control pointers are raw and nothing here deletes them.
 */
#pragma once

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"

#include <string>
#include <vector>

namespace gui_testing {

// A window with one control of each standard kind; every handler adds its name to the log.
class TControlsForm : public forms::TForm {
public:
    // Handlers are attached in the second half, once captions, items and checks are set, so these
    // set-up changes leave nothing in events and a new form starts with an empty log.
    explicit TControlsForm(forms::TComponent* owner) : TForm(owner, "TControlsForm", "ControlsForm") {
        setCaption("Controls");
        SetBounds(40, 30, 520, 360);
        Label1->SetBounds(8, 8, 80, 13);
        Label1->setCaption("&Name:");
        Edit1->SetBounds(96, 4, 150, 21);
        Memo1->SetBounds(8, 32, 238, 60);
        ComboBox1->SetBounds(260, 4, 140, 21);
        ComboBox1->Items().Assign(std::vector<std::string>{"Coated", "Uncoated", "Recycled"});
        ListBox1->SetBounds(260, 32, 140, 60);
        ListBox1->Items().Assign(std::vector<std::string>{"One", "Two", "Three"});
        CheckBox1->SetBounds(8, 100, 120, 17);
        CheckBox1->setCaption("Laminate");
        RadioButton1->SetBounds(8, 124, 120, 17);
        RadioButton1->setCaption("Portrait");
        RadioButton1->setChecked(true);
        RadioButton2->SetBounds(8, 144, 120, 17);
        RadioButton2->setCaption("Landscape");
        GroupBox1->SetBounds(260, 100, 180, 80);
        GroupBox1->setCaption("Finish");
        // The parent is set before the bounds, which are then relative to the group box: left 10,
        // top 24 inside its 180 by 80.
        GroupEdit->setParent(GroupBox1);
        GroupEdit->SetBounds(10, 24, 100, 21);
        Panel1->SetBounds(8, 200, 200, 41);
        Panel1->setCaption("Totals");
        RadioGroup1->SetBounds(260, 190, 180, 80);
        RadioGroup1->Items().Assign(std::vector<std::string>{"Single", "Double"});
        SpeedButton1->SetBounds(220, 200, 23, 22);
        OkButton->SetBounds(340, 300, 75, 25);
        OkButton->setCaption("OK");
        OkButton->setModalResult(forms::mrOk);
        OkButton->setDefault(true);
        CancelButton->SetBounds(424, 300, 75, 25);
        CancelButton->setCaption("Cancel");
        CancelButton->setModalResult(forms::mrCancel);
        CancelButton->setCancel(true);

        Edit1->OnChange = log("Edit1Change");
        Memo1->OnChange = log("Memo1Change");
        ComboBox1->OnChange = log("ComboBox1Change");
        ComboBox1->OnClick = log("ComboBox1Click");
        ListBox1->OnClick = log("ListBox1Click");
        CheckBox1->OnClick = log("CheckBox1Click");
        RadioButton1->OnClick = log("RadioButton1Click");
        RadioButton2->OnClick = log("RadioButton2Click");
        RadioGroup1->OnClick = log("RadioGroup1Click");
        Label1->OnClick = log("Label1Click");
        Panel1->OnClick = log("Panel1Click");
        SpeedButton1->OnClick = log("SpeedButton1Click");
        OkButton->OnClick = log("OkButtonClick");
        // Moving the focus from Edit1 to Memo1 should leave two entries, Edit1Exit and Memo1Enter;
        // Memo1 has no exit entry.
        Edit1->OnEnter = log("Edit1Enter");
        Edit1->OnExit = log("Edit1Exit");
        Memo1->OnEnter = log("Memo1Enter");
    }

    // Captures the name by value, so it outlives the call, and the form by pointer, so the handler
    // must not be run after the form is gone. The sender is ignored.
    forms::TNotifyEvent log(std::string what) {
        return [this, what](forms::TObject*) { events.push_back(what); };
    }

    // The initialisers run in declaration order, so moving a line here changes the order in which
    // the controls are created. The string given to create() is kept equal to the member's name.
    forms::TLabel* Label1 = create<forms::TLabel>("Label1");
    forms::TEdit* Edit1 = create<forms::TEdit>("Edit1");
    forms::TMemo* Memo1 = create<forms::TMemo>("Memo1");
    forms::TComboBox* ComboBox1 = create<forms::TComboBox>("ComboBox1");
    forms::TListBox* ListBox1 = create<forms::TListBox>("ListBox1");
    forms::TCheckBox* CheckBox1 = create<forms::TCheckBox>("CheckBox1");
    forms::TRadioButton* RadioButton1 = create<forms::TRadioButton>("RadioButton1");
    forms::TRadioButton* RadioButton2 = create<forms::TRadioButton>("RadioButton2");
    forms::TGroupBox* GroupBox1 = create<forms::TGroupBox>("GroupBox1");
    forms::TEdit* GroupEdit = create<forms::TEdit>("GroupEdit");
    forms::TPanel* Panel1 = create<forms::TPanel>("Panel1");
    forms::TRadioGroup* RadioGroup1 = create<forms::TRadioGroup>("RadioGroup1");
    forms::TSpeedButton* SpeedButton1 = create<forms::TSpeedButton>("SpeedButton1");
    forms::TButton* OkButton = create<forms::TButton>("OkButton");
    forms::TButton* CancelButton = create<forms::TButton>("CancelButton");

    // Grows in the order the handlers fire and is not cleared here; a test that wants only later
    // events must clear it first.
    std::vector<std::string> events;
};

// A main window with a menu, a tool bar, a status bar, pages with a grid and a tree, and the other
// common and drawn controls; every handler adds its name to the log.
class TWorkForm : public forms::TForm {
public:
    explicit TWorkForm(forms::TComponent* owner) : TForm(owner, "TWorkForm", "WorkForm") {
        using namespace forms;
        setCaption("Pressvane");
        SetBounds(20, 20, 640, 420);
        // AddNew returns the item it made, which is why a submenu can be built from the result.
        // The View item itself is not kept, only its Grid lines child.
        FileMenu = MainMenu1->Items()->AddNew("&File", "File1");
        OpenItem = FileMenu->AddNew("&Open...", "Open1");
        OpenItem->setShortCut("Ctrl+O");
        FileMenu->AddNew("-", "N1");
        ExitItem = FileMenu->AddNew("E&xit", "Exit1");
        LinesItem = MainMenu1->Items()->AddNew("&View", "View1")->AddNew("&Grid lines", "GridLines1");
        LinesItem->setAutoCheck(true);
        OpenItem->OnClick = log("Open1Click");
        LinesItem->OnClick = log("GridLines1Click");

        // The buttons must be on the bar, and the captions and button width set, before arrange()
        // below lays them out.
        for (TToolButton* b : {NewButton, SaveButton, Divider, LockButton}) b->setParent(ToolBar1);
        NewButton->setCaption("New");
        SaveButton->setCaption("Save");
        Divider->setStyle(TToolButtonStyle::tbsSeparator);
        LockButton->setCaption("Lock");
        LockButton->setStyle(TToolButtonStyle::tbsCheck);
        ToolBar1->setShowCaptions(true);
        ToolBar1->setButtonWidth(50);
        ToolBar1->arrange();
        NewButton->OnClick = log("NewButtonClick");
        LockButton->OnClick = log("LockButtonClick");

        StatusBar1->Panels().Add()->setText("Ready");
        StatusBar1->Panels()[0]->setWidth(120);
        StatusBar1->Panels().Add()->setText("Job 1001");

        PageControl1->SetBounds(8, 40, 400, 250);
        // The sheets join in tab order, Job then Prices, and before OnChange is attached, so
        // adding them is not logged.
        JobSheet->setPageControl(PageControl1);
        JobSheet->setCaption("Job");
        PriceSheet->setPageControl(PageControl1);
        PriceSheet->setCaption("Prices");
        PageControl1->OnChange = log("PageControl1Change");

        Grid1->setParent(JobSheet);
        Grid1->SetBounds(4, 4, 380, 150);
        Grid1->setColCount(4);
        Grid1->setRowCount(6);
        // Cells are addressed column first: (1, 0) is the heading Item and (1, 1) is Letterhead
        // below it. Of the 6 rows, only rows 0 and 1 are filled.
        Grid1->setCells(1, 0, "Item");
        Grid1->setCells(2, 0, "Qty");
        Grid1->setCells(0, 1, "1");
        Grid1->setCells(1, 1, "Letterhead");
        Grid1->setCells(2, 1, "500");
        Grid1->OnClick = log("Grid1Click");
        PopupMenu1->Items()->AddNew("&Copy", "Copy1")->OnClick = log("Copy1Click");
        Grid1->setPopupMenu(PopupMenu1);

        Tree1->setParent(PriceSheet);
        Tree1->SetBounds(4, 4, 200, 150);
        // A null parent makes a top-level node, so the tree is Paper with Coated and Uncoated
        // under it, followed by Ink.
        TTreeNode* paper = Tree1->Items().Add(nullptr, "Paper");
        Tree1->Items().AddChild(paper, "Coated");
        Tree1->Items().AddChild(paper, "Uncoated");
        Tree1->Items().Add(nullptr, "Ink");
        // Written out because this event also passes the node, which the one-argument closure from
        // log() cannot accept.
        Tree1->OnChange = [this](TObject*, TTreeNode*) { events.push_back("Tree1Change"); };
        Tree1->OnClick = log("Tree1Click");

        Spin1->SetBounds(420, 40, 80, 21);
        Spin1->setMaxValue(100);
        Spin1->setIncrement(5);
        Spin1->OnChange = log("Spin1Change");
        Progress1->SetBounds(420, 70, 150, 16);
        Track1->SetBounds(420, 90, 150, 30);
        Track1->OnChange = log("Track1Change");
        Shape1->SetBounds(420, 130, 60, 40);
        Shape1->setShape(TShapeType::stEllipse);
        Paint1->SetBounds(500, 130, 60, 40);
        // Painting is done on request, not once here, and is not logged. The rectangle matches the
        // 60 by 40 bounds set above; change them together or part of the box may stay unpainted.
        Paint1->OnPaint = [this](TObject*) {
            Paint1->Canvas().Brush.Color = clRed;
            Paint1->Canvas().FillRect({0, 0, 60, 40});
        };
        Image1->SetBounds(420, 180, 40, 40);
        // Four blue pixels make a 2 by 2 bitmap; stretching blows it up to the 40 by 40 control.
        Image1->Picture().Bitmap().setPixels(2, 2, {clBlue, clBlue, clBlue, clBlue});
        Image1->setStretch(true);
        Bevel1->SetBounds(420, 230, 150, 2);
        Bevel1->setShape(TBevelShape::bsTopLine);
    }

    forms::TNotifyEvent log(std::string what) {
        return [this, what](forms::TObject*) { events.push_back(what); };
    }

    forms::TMainMenu* MainMenu1 = create<forms::TMainMenu>("MainMenu1");
    // Null until the constructor body runs, as menu items come from AddNew and not from create().
    forms::TMenuItem* FileMenu = nullptr;
    forms::TMenuItem* OpenItem = nullptr;
    forms::TMenuItem* ExitItem = nullptr;
    forms::TMenuItem* LinesItem = nullptr;
    forms::TPopupMenu* PopupMenu1 = create<forms::TPopupMenu>("PopupMenu1");
    forms::TToolBar* ToolBar1 = create<forms::TToolBar>("ToolBar1");
    forms::TToolButton* NewButton = create<forms::TToolButton>("NewButton");
    forms::TToolButton* SaveButton = create<forms::TToolButton>("SaveButton");
    forms::TToolButton* Divider = create<forms::TToolButton>("Divider");
    forms::TToolButton* LockButton = create<forms::TToolButton>("LockButton");
    forms::TStatusBar* StatusBar1 = create<forms::TStatusBar>("StatusBar1");
    forms::TPageControl* PageControl1 = create<forms::TPageControl>("PageControl1");
    forms::TTabSheet* JobSheet = create<forms::TTabSheet>("JobSheet");
    forms::TTabSheet* PriceSheet = create<forms::TTabSheet>("PriceSheet");
    forms::TStringGrid* Grid1 = create<forms::TStringGrid>("Grid1");
    forms::TTreeView* Tree1 = create<forms::TTreeView>("Tree1");
    forms::TSpinEdit* Spin1 = create<forms::TSpinEdit>("Spin1");
    forms::TProgressBar* Progress1 = create<forms::TProgressBar>("Progress1");
    forms::TTrackBar* Track1 = create<forms::TTrackBar>("Track1");
    forms::TShape* Shape1 = create<forms::TShape>("Shape1");
    forms::TPaintBox* Paint1 = create<forms::TPaintBox>("Paint1");
    forms::TImage* Image1 = create<forms::TImage>("Image1");
    forms::TBevel* Bevel1 = create<forms::TBevel>("Bevel1");

    std::vector<std::string> events;
};

}  // namespace gui_testing
