#!/usr/bin/env python3
"""Writes the seven help documents data/dvbh01.hlp to data/dvbh07.hlp (rich text).

The content lives here as short blocks; the script turns it into RTF of its own making (not through the
program's writer, so that the program's reader is tested against a second producer).

    python3 tools/help/make_help_documents.py --check | --write   (see generator_common.py)
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # generator_common in tools/

from generator_common import run  # noqa: E402


# Block kinds: ("title", text), ("h", text), ("p", text), ("li", text), ("note", text), ("later", text).
# Inline: **bold**, __underline__, //italic//.

CERTIFIED_NOTE = (
    "Many lines of the performance charts in this program are not given in the aircraft's documentation "
    "and are supplied by documented derivation rules. **Those supplied lines are not the aircraft's "
    "certified chart data.** The results are no substitute for the approved flight manual: check every "
    "figure against it before flight."
)

RUNWAY_CONDITIONS = [
    ("li", "**Dry Runway**: factor 1.0 (the chart distance)."),
    ("li", "**Wet Runway**: factor 1.15."),
    ("li", "**Standing Water  (19.1mm)**, **Slush**, **Loose Snow (wet)** and **Loose Snow (dry)**: factor 1.4."),
    ("li", "**Compacted Snow**: factor 1.1."),
    ("li", "**Wet Ice**: factor 2.4."),
]

DOCUMENTS = {}

DOCUMENTS["dvbh01.hlp"] = ("Quick Start", [
    ("title", "Varkel Performance Calculator \u2013 Quick Start"),
    ("p", "This program computes takeoff and landing performance and the weight and balance of the "
          "Varkel business jet. It has three pages; one page is shown at a time:"),
    ("li", "**Takeoff**: the maximum takeoff weight and what limits it, the takeoff distance, V1, VR, V2, "
           "the return Vref, the climb gradients and the thrust settings."),
    ("li", "**Landing**: the landing weight limits, the landing and factored landing distances, the climb "
           "gradients, Vref, the approach speeds and the go-around thrust."),
    ("li", "**Weight && Bal.**: the ramp, takeoff, landing and zero-fuel weights and centres of gravity, "
           "checked against the limits and drawn in the CG envelope."),
    ("p", "Switch pages with the menus **Takeoff**, **Landing** and **Weight && Bal.** at the top of each page."),
    ("h", "A takeoff in five steps"),
    ("li", "1. Fill in the airport and runway: type the values, or use **Airports > Database** to look the "
           "airport up and pick a runway end."),
    ("li", "2. Enter the weather: altimeter setting, temperature, wind direction and wind speed."),
    ("li", "3. Choose the aircraft configuration (flaps, anti-ice, rudder boost, APR, anti-skid) and the "
           "runway condition."),
    ("li", "4. Choose **Obstacle**, **SID Gradient** or **Neither** and fill in its two values; check "
           "**Use Proposed Weight** and enter a weight if you want the results at that weight."),
    ("li", "5. Press **Go**. A mistake in the entries is listed in red under \u201cPlease check the "
           "following:\u201d; correct it and press Go again."),
    ("h", "Moving between the boxes"),
    ("p", "**Enter** and the **Down arrow** move to the next box, the **Up arrow** to the previous one; "
          "Enter in the last box moves to Go, and Enter on Go (or on any other focused button) presses it. "
          "Each box selects its whole text when you enter it, by a key or a click, so you can type over "
          "it; a second click places the cursor. **Tab** visits only the boxes and buttons you can see, "
          "never the result boxes. Keys that cannot belong to a value (letters, for example) are refused. "
          "**Ctrl+C**, **Ctrl+X** and **Ctrl+A**, and **Copy**, **Cut** and **Select All** in a box's "
          "right-button menu, copy, cut and select its text in every box. The menu's **Cut**, **Copy**, "
          "**Paste** and **Delete** act on the part of the text you selected, or at the cursor, as the keys "
          "do. **Ctrl+Z** undoes and **Ctrl+Y** (or **Ctrl+Shift+Z**) redoes your last change in every "
          "box, as the menu's **Undo** and **Redo** do; an undo never brings back a text that the box "
          "would not take typed. **Shift+F10** opens the box's menu at the cursor, as the **Menu** key "
          "does on keyboards that have one; the arrows and **Enter** choose from it."),
    ("h", "Questions"),
    ("p", "A question closed without a button (**Esc**, the window's close button, or the program ending "
          "while it is up) is answered with the choice that changes nothing: **Cancel** where the question "
          "has one, else **No**. Nothing is deleted, replaced or saved unless you choose **Yes**. The "
          "**Open** and **Save** dialogs are for choosing a file: they delete, rename and make no files "
          "or folders."),
    ("h", "Several monitors"),
    ("p", "A page shown again stands where you left it, to the pixel, on any monitor, also one left of, "
          "above or lower than the main one. The weight-and-balance page opens where the page you left "
          "stood, and every dialog opens on the monitor of the page that opens it. **W&B Configuration** "
          "opens over the weight-and-balance page wherever the page stands, also after you have moved it "
          "to another monitor. When a monitor is "
          "unplugged, the windows on it come whole onto a monitor that is left."),
    ("h", "What the program keeps"),
    ("p", "The entries and options of the takeoff and landing pages are saved when you switch pages or "
          "leave the program (**File > Exit**) and come back at the next start; if they cannot be saved "
          "(a read-only program folder), a message says so as the program ends. Airport and weather "
          "entries can also be saved in airport data files of your own (see **File Saving**)."),
    ("p", "The program keeps its files in its program folder, the folder it was installed into: "
          "~/.local/share/varkel, unless XDG_DATA_HOME or VARKEL_PROGRAM_DIR named another. Your "
          "settings, weight-and-balance configurations, update setting and airport database there stay as "
          "they are when the program is updated; the program itself, these help pages and the splash "
          "picture are replaced by the new ones, and a shipped file you never changed by its new version."),
    ("h", "The help pages"),
    ("p", "The buttons at the top of this window show the help on each subject: **TAKEOFF**, **LANDING**, "
          "**W & B**, **PRINTING**, **File Saving** and **Airport Database**."),
    ("note", CERTIFIED_NOTE),
])

DOCUMENTS["dvbh02.hlp"] = ("Takeoff", [
    ("title", "The Takeoff Page"),
    ("p", "Enter the airport, the weather and the aircraft configuration, then press **Go**. The entries "
          "are checked in a fixed order; every entry out of its range is listed in red in the left result "
          "box and nothing is computed until all are correct. A decimal point may be typed as a point or "
          "a comma, on the keyboard or the keypad, whatever the language of your desktop: a comma becomes "
          "a point (29,92 shows 29.92), and a box that takes no decimals refuses both. A pasted or dropped "
          "entry is taken as if typed, without the blanks and line ends around it; one the box would not "
          "take as typed is refused whole, and the box keeps what it held. A box that is not wholly a "
          "number (such as 29,92 from an airport data file saved by an earlier version) is listed by Go "
          "and never read in part; Go never changes a box it lists, and lists nothing worked out from one "
          "(no pressure altitude from an altimeter setting it refused). The results show numbers with "
          "your desktop's decimal separator."),
    ("h", "Airport information"),
    ("li", "**Airport Name, Location**: free text, kept with the entries and in airport data files."),
    ("li", "**Airport Elevation** (ft): 0 or more."),
    ("li", "**Runway Heading** (deg): 0 to 360."),
    ("li", "**Runway Length** (ft): 1800 to 18000, digits only."),
    ("li", "**Runway Slope** (%): \u22122.4 to +2.4, positive uphill, negative downhill."),
    ("h", "Weather"),
    ("li", "**Altimeter Setting** (in-Hg, or hPa): 18 to 1700. A value above 100 is read as hPa (1013). "
           "A whole number above 1700 typed without a point is read as inches with the point left out: "
           "2992 becomes 29.92 (only when that passes; 29 92 or 1701 stays as typed and is listed)."),
    ("li", "**Temperature** (\u00b0C): \u221245 to +55, and not above the chart limit of 54 \u2212 "
           "0.0023571 \u00d7 pressure altitude. A temperature colder than ISA \u2212 15 \u00b0C is computed "
           "as ISA \u2212 15 \u00b0C."),
    ("li", "**Wind Direction** (deg): 0 to 360, the direction the wind blows from."),
    ("li", "**Wind Speed** (kt). The program takes the wind component along the runway: at most 10 kt of "
           "tailwind are accepted, and a headwind is credited up to 30 kt."),
    ("p", "The **pressure altitude** is derived from the elevation and the altimeter setting; above "
          "14,000 ft the page refuses to compute (\u201cAbove 14,000 ft!\u201d)."),
    ("h", "Aircraft configuration"),
    ("li", "**Flaps**: 8 Deg. or 20 Deg."),
    ("li", "**Anti-Ice**: OFF, NAC HT (nacelle heat) or FULL. NAC HT is refused above 10 \u00b0C "
           "(\u201cTemp > 10 Deg. With Anti-Ice On!\u201d)."),
    ("li", "**Rudder Boost**: ON or OFF."),
    ("li", "**APR/Autospoilers**: ARMED or OFF."),
    ("li", "**Anti-Skid**: ON or OFF."),
    ("h", "Runway condition and its factors"),
    ("p", "The takeoff distance on a runway that is not dry is the dry distance multiplied by the factor of "
          "the chosen condition:"),
] + RUNWAY_CONDITIONS + [
    ("h", "Obstacle or SID"),
    ("p", "Press **Neither**, **SID Gradient** or **Obstacle**. The two boxes keep their values when you "
          "switch between the choices."),
    ("li", "**Required SID Gradient** (ft/nm): up to 1094, and more than 0. **To Altitude** (ft-msl): not "
           "below the field elevation and not above 18000. The program turns the SID into an obstacle at "
           "the height and distance where the SID gradient reaches that altitude."),
    ("li", "**Obstacle True Height** (ft above the field): more than 0, up to 18000. **Obstacle Distance "
           "from DER** (ft from the departure end of the runway): more than 0."),
    ("p", "An obstacle higher than 1500 ft is marked under the results (\u201cObstacle Height Is Greater "
          "Than 1500 ft\u201d)."),
    ("h", "Proposed weight"),
    ("p", "With **Use Proposed Weight** checked, the results are computed at the **Proposed Weight** (lb, "
          "15000 to 23500) unless a limit is lower. Unchecked, the program finds the maximum takeoff "
          "weight, at most 23500 lb."),
    ("h", "Results"),
    ("li", "**Max TOW Allowed** (lb): the least of the field-length, climb, brake-energy and SID or "
           "obstacle limit weights, the maximum takeoff weight and the proposed weight."),
    ("li", "The message under the results names the limit: **Weight Not Limited!** (green), **Field "
           "Length Limited!**, **Climb Limited!**, **Brake Energy Limited!**, **SID Limited!** or "
           "**Obstacle Limited!**. **Off the Takeoff Chart!** means no weight on the charts meets the "
           "conditions: no data are shown."),
    ("li", "**Takeoff Distance** (ft), at the computed weight and with the runway-condition factor."),
    ("li", "**Net 2nd. Seg. Gradient** and **Net Final Seg. Gradient** (%): the net climb gradients of "
           "the second and final segments (the second segment is never shown below 1.6 %)."),
    ("li", "**Takeoff Thrust**, **APR Thrust Setting** and **Max. Continuous Thrust** (%)."),
    ("li", "**Pressure Altitude** (ft) and the wind component (kt headwind or tailwind)."),
    ("li", "**V1**, **VR**, **V2** (kt) and the **Return Vref** (kt), the landing reference speed for a "
           "return to the departure field."),
    ("h", "Buttons and menus"),
    ("li", "**Clear Form** sets every box to 0, flaps to 8 Deg., anti-ice to OFF and the runway to dry."),
    ("li", "**Copy Data From Landing** copies the elevation, runway and weather boxes of the landing page "
           "as they stand (not the airport name)."),
    ("li", "**File > Open** and **File > Save Airport Data** read and write airport data files "
           "(see **File Saving**)."),
    ("li", "**File > Print/Save Output** opens the worksheet, **File > Print** prints the page (see "
           "**PRINTING**)."),
    ("note", CERTIFIED_NOTE),
])

DOCUMENTS["dvbh03.hlp"] = ("Landing", [
    ("title", "The Landing Page"),
    ("p", "Enter the airport, the weather, the configuration and the landing weight, then press **Go**. "
          "As on the takeoff page, entries out of range are listed in red and nothing is computed, a comma "
          "is typed as the decimal point, and a paste is taken as if typed or refused whole."),
    ("h", "Entries"),
    ("li", "**Field Elevation** (ft): 0 or more. **Runway Heading** (deg): 0 to 360."),
    ("li", "**Runway Length** (ft): 1500 to 17500. **Runway Slope** (%): \u22122.4 to +2.4, positive "
           "uphill."),
    ("li", "**Altimeter Setting** (in-Hg, or hPa above 100): 18 to 1700; 2992 is read as 29.92, 29 92 "
           "stays as typed and is listed."),
    ("li", "**Temperature** (\u00b0C): not above ISA + 40 \u00b0C; colder than ISA \u2212 15 \u00b0C is "
           "computed as ISA \u2212 15 \u00b0C."),
    ("li", "**Wind Direction** (deg) and **Wind Speed** (kt): at most 10 kt of tailwind; a headwind is "
           "credited up to 20 kt."),
    ("li", "**Landing Weight** (lb): 15000 to 23500, or 0 for the maximum landing weight of 19500 lb. A "
           "weight above 19500 lb is computed and flagged \u201cWeight > 19500 lb!\u201d."),
    ("h", "Configuration"),
    ("li", "**Anti-Ice**: OFF, NAC HT or ON-FULL; NAC HT is refused above 10 \u00b0C."),
    ("li", "**Spoilers**: AUTO or Manual. **Anti-Skid**: ON or OFF."),
    ("h", "Runway condition and its factors"),
    ("p", "The landing distance on a runway that is not dry is the dry distance multiplied by:"),
] + RUNWAY_CONDITIONS + [
    ("h", "Results"),
    ("li", "**Landing Weight** (lb) and the weights the landing is limited to **By Landing Distance**, "
           "**By Climb Requirements**, **By Brake Energy** and **By Turn-Around Limit**."),
    ("li", "**Landing Distance** (ft), with the runway-condition factor, and the **Factored Land. Dist. "
           "(60%)**: the landing distance divided by 0.6, the field length the landing needs."),
    ("li", "**Appr. Climb Gradient** and **Land. Climb Gradient** (%)."),
    ("li", "**Landing Speed Vref** and **Approach Climb Speed** (kt)."),
    ("li", "**Abnormal Landings \u2013 Appr. Speeds**: Vapp with flaps up, 8 and 20 (kt)."),
    ("li", "**Go-Around Thrust** (%)."),
    ("li", "On a runway that is not dry: the **Dry Runway Landing** distance and field length."),
    ("p", "Warnings under the results: **Landing Distance > Runway Length!**, **Lnding Field Length > "
          "Runway Length!** (the factored distance is longer than the runway) and the weight warning. "
          "**Off the Landing Chart!** means the charts hold no answer for these conditions."),
    ("h", "Buttons and menus"),
    ("li", "**Clear Form** sets the boxes to 0 and anti-ice to OFF; the runway condition, spoilers and "
           "anti-skid stay as chosen."),
    ("li", "**Copy Data From Takeoff** copies the elevation, runway and weather boxes of the takeoff page "
           "as they stand (not the airport name); the landing weight stays."),
    ("li", "**File > Open** reads an airport data file saved on the takeoff page: the airport name, "
           "elevation, runway heading, length and slope, altimeter setting and temperature. The wind and "
           "the landing weight are not taken from the file."),
    ("note", CERTIFIED_NOTE),
])

DOCUMENTS["dvbh04.hlp"] = ("Weight and balance", [
    ("title", "Weight and Balance"),
    ("p", "The weight-and-balance page adds the loads of the seat and baggage stations and the fuel to "
          "the basic operating weight and gives the weights and centres of gravity (CG, in % of the mean "
          "aerodynamic chord, %MAC) at ramp, takeoff, landing and zero fuel."),
    ("h", "Entries (whole pounds)"),
    ("li", "**Seat** and **baggage stations**: the weight at each station, lb."),
    ("li", "**Wing fuel at ramp**: 0 to 2898 lb. **Fuselage fuel at ramp**: 0 to 5012 lb."),
    ("li", "**Taxi fuel**: at most the ramp fuel."),
    ("li", "**Wing fuel at landing**: at most the wing fuel at ramp. **Fuselage fuel at landing**: at most "
           "the fuselage fuel at ramp."),
    ("p", "The first fuel entry out of range is reported in a message and gets the cursor. The boxes take "
          "digits (seat and baggage station 6 a minus sign too): a point or a comma is refused, and a "
          "pasted entry is taken as if typed or refused whole."),
    ("h", "Buttons and menus"),
    ("li", "**Go** computes the weights and CGs, draws them in the CG envelope and checks the limits. A "
           "Go that stops at an entry it reports computes nothing and clears the weights, the points in "
           "the envelope and the legend of an earlier Go, as its worksheet shows none."),
    ("li", "Every point of a result is seen in the envelope: one beyond the chart's edges stands at the "
           "edge. The chart's caption, **Warning!** and the line beside it move aside when a point falls "
           "on them, and the points are drawn over every text."),
    ("li", "**Clear All Data** clears the passenger seats, the baggage and the ramp and taxi fuel, and "
           "the result of the last Go."),
    ("li", "**Fill Seats 170 lb** puts 170 lb on the passenger seats and clears the result of the last "
           "Go."),
    ("li", "**Total Weight** shows the four weights without computing the CGs."),
    ("li", "**W&&B Configuration** edits the basic operating weight and arm, the number of stations and "
           "each station's name and arm. **Select Configuration > User Defined** makes the "
           "user-defined configuration active, whose stations you edit. An installation may ship a locked "
           "**Original Configuration** as the active one; once User Defined is chosen, the original "
           "cannot be chosen again. The loading you enter is kept with the configuration."),
    ("h", "The configuration editor"),
    ("p", "The shipped configuration is a sample, not your aircraft's: enter the aircraft's own basic "
          "operating weight and arm and the station names and arms before use. Every arm is in inches."),
    ("li", "**Save** writes the configuration and lays the page out again for the number of stations; the "
           "number of seats must be a whole number from 1 to 24, of baggage areas from 1 to 10, or it is "
           "reported with its box and nothing is saved. An empty basic operating weight or arm is reported (\u201cCheck BOW!\u201d, \u201cCheck BOW Arm!\u201d) "
           "and nothing is saved. An arm or weight that is not a number, or an arm of 0 or less for a "
           "station in use, is reported with the box it is in, which gets the cursor; nothing is saved."),
    ("li", "A value no aircraft of this type has is named before it is saved: a basic operating weight "
           "below 7000 lb (half the chart's lowest weight, 14000 lb) or above the maximum zero-fuel weight "
           "(17000 lb), such as \u201c13,650\u201d typed as 13.650, and, in the User Defined configuration, "
           "an arm of a station in use outside the cabin's stations of the Original Configuration (from its "
           "least to its greatest arm, 135 to 505 in as shipped). **Yes** saves it (a modified aircraft "
           "may need it); **No** goes back to the editor and saves nothing."),
    ("li", "**Cancel** leaves without saving. In the **Original Configuration** the station names and arms "
           "are locked."),
    ("li", "The number boxes take a comma, typed or pasted, as the decimal point; a station name takes "
           "any text."),
    ("li", "Opening the editor brings back the loading last saved; a loading typed since is replaced."),
    ("p", "When the configuration file has lines that cannot be read (missing, cut short, or not a "
          "number where a number belongs), a message names the file and the lines as the page opens. "
          "**Go** and **Total Weight** then compute nothing without the basic operating weight and arm or "
          "the number of seats or baggage areas, and Go nothing without the arm of a station that holds a "
          "load: fix them in the editor, which shows the file's text of each. Without a number of stations "
          "the page shows no rows for them. The page never writes a guessed value in their place."),
    ("p", "A configuration file that cannot be read at all (too large, a folder, or not readable for "
          "you) is never written by the page: switching pages and **File > Exit** leave it as it is and say "
          "so, and the loading you typed is shown again when you come back. Only the editor's **Save**, "
          "with every value entered, writes it anew. A missing file is written with the loading and empty "
          "values, for the editor to fill in."),
    ("p", "Lines after the configuration's 111 lines (notes of your own, say) are read by nothing and "
          "kept: every save writes them back after line 111 as they were. When a save fails, a message "
          "names the file and why (disk full, read-only file, read-only file system, permission denied), "
          "and the old file stays."),
    ("p", "The program reads configuration files of up to 1 MiB (1,048,576 bytes). A save (switching "
          "pages, **File > Exit**, the editor's **Save**) that would make the file larger writes nothing: "
          "the file stays as it was and a message names it and says it is too large to be read back. "
          "Shorten the lines kept after line 111 to save again."),
    ("h", "Keys and scrolling"),
    ("li", "The boxes take whole pounds (a minus sign only in seat station 6 and baggage station 6). "
           "**Enter** moves to the next box and from the last fuel box to **Go**; the **Up** and **Down** "
           "arrows move between the boxes."),
    ("li", "With many stations a scroll bar at the right of the page moves its contents up and down."),
    ("h", "Limits"),
    ("li", "Maximum ramp weight 23750 lb (\u201cMAX RAMP WEIGHT EXCEEDED!\u201d)."),
    ("li", "Maximum takeoff weight 23500 lb, maximum landing weight 19500 lb, maximum zero-fuel weight "
           "17000 lb: a weight above its limit is shown in red."),
    ("li", "A CG outside its forward or aft limit turns its line of the chart legend red; a ramp CG out "
           "of limits is reported in a message. Any exceeded limit shows **Warning!**, and beside it the "
           "weights and CGs that are out (\u201cout of limits: takeoff CG, landing CG\u201d) and a basic "
           "operating weight outside 7000 to 17000 lb, whole however many it names (a smaller type when "
           "they do not fit above the envelope). The worksheet carries the same line under its "
           "warning, and the basic operating weight's also when no limit is exceeded."),
    ("h", "Back to the performance pages"),
    ("p", "When you switch to the takeoff or landing page after Go, the takeoff weight goes to the "
          "takeoff page's **Proposed Weight** and the landing weight to the landing page's **Landing "
          "Weight**, rounded to whole pounds. Without Go on this visit, the weight handed over last goes "
          "to the page you switch to again, and the other page gets its maximum weight, as long as the "
          "page shows the loading that weight was handed over with; after any change of the loading "
          "nothing is handed over and both pages keep their weights. The same happens "
          "when the result of the Go was taken down (Clear All Data, Fill Seats 170 lb, a configuration "
          "chosen, W&&B Configuration opened, a Go stopped at an entry): no weight of a result taken "
          "down leaves the page. The performance pages check these weights at their next Go."),
    ("p", "Switching pages saves the loading with the configuration; **File > Exit** saves it too. "
          "Closing the window of this page saves nothing. Only what you changed is written: a file "
          "unchanged since the page read it stays as it is, and so does one that the editor's **Save** "
          "would write with the same values."),
    ("p", "When another program changed the configuration file while the page was open and you changed "
          "the loading too, leaving the page asks whether to replace the file with the page's loading. "
          "**No** (or closing the question) keeps the file as it is now. The loading you typed is shown "
          "again when you come back, not saved: the next switch or **File > Exit** asks again before "
          "writing it, and opening **W&&B Configuration** puts the file's own loading back on the page."),
])

DOCUMENTS["dvbh05.hlp"] = ("Printing", [
    ("title", "Printing"),
    ("h", "Printing a page as it looks"),
    ("p", "**File > Print** on any page opens **Printing Options**. **Print Screen** prints the page's "
          "window on the default printer; **Cancel** closes the dialog. The page cannot be used while the "
          "dialog is open."),
    ("h", "Printing a worksheet"),
    ("p", "**File > Print/Save Output** (on the weight-and-balance page **Save Output / Print**) opens "
          "the output editor with a worksheet of the page: the entries, options, runway condition, limit "
          "message and results of that page's own last **Go**, as they were when it computed. What you "
          "change on a page after its **Go**, and what another page computes, never appears on it: compute "
          "again to have it on the sheet. Before a page's first **Go**, after **Clear**, and when the page "
          "comes back from the weight-and-balance page, the sheet shows the page's entries and options as "
          "they stand, without results; after a **Go** whose entries failed their checks, the entries that "
          "**Go** read and the list of entries to check: a box that is not wholly a number "
          "(\u201c29,92\u201d, \u201c1 200\u201d, \u201c6000x\u201d) appears as its own text, never "
          "as a number nobody entered."),
    ("li", "Edit the worksheet as you like: it is ordinary text in a fixed-pitch font. **Ctrl+Z** and "
           "**Ctrl+Y** undo and redo, and **Shift+F10** (or the **Menu** key) opens the editing menu at "
           "the cursor."),
    ("li", "There is one output editor. While it holds one page's worksheet, **Print/Save Output** on "
           "another page asks whether to replace the editor's text with that page's worksheet: **Yes** "
           "shows it in place of the text, **No** keeps the text as it is, your changes included. On the "
           "same page, or while the editor holds a file you opened or a new document, the command only "
           "brings the editor forward."),
    ("li", "**Print** prints the whole worksheet, or only the selected text when you have selected some."),
    ("li", "**Save As** keeps the worksheet as a file (see **File Saving**)."),
    ("h", "Without a printer"),
    ("p", "When no printer is installed, **Print Screen** and **Print** offer to save the print as a PDF "
          "file instead: a save dialog opens in your documents folder with a name after the page or the "
          "worksheet (for example //Takeoff page.pdf// or //Takeoff worksheet.pdf//). Choose a name and "
          "save; the file holds what the printer would have printed, and you can print it later on another "
          "computer. **Cancel** in that dialog prints nothing and asks nothing more. If the file cannot be "
          "written whole (its folder or the file is read-only, the disk is read-only or full), a message "
          "names the file and why, in the words every save uses, and a file of that name stays as it was; "
          "no printer is involved, so the printing-error message is not shown. A print is made whole in "
          "memory before it goes to the printer or the file: a print that could not be made whole is "
          "neither printed nor saved."),
    ("h", "When the printer does not print"),
    ("p", "A print counts only when the print system has taken the job. When the default printer cannot "
          "take it (it is missing or not connected, paused, set to reject jobs, or the print system refuses "
          "the job), the message \"Printing Error, Make sure your printer is turned on and properly "
          "connected\" says so; nothing is lost and you can try again or save the worksheet instead."),
    ("h", "The weight-and-balance worksheet"),
    ("p", "The loading sheet lists the weights and CGs with their limits, every station's load, the fuel "
          "and the aircraft's weight limits, with lines for the date, route, leg, pilots and signature. "
          "The station names, loads and fuel are those of the **Go** that computed the weights."),
])

DOCUMENTS["dvbh06.hlp"] = ("File saving", [
    ("title", "File Saving"),
    ("h", "Airport data files (*.a3c)"),
    ("p", "An airport data file keeps a departure's entries so that you can load them again:"),
    ("li", "the airport name and location, elevation, runway heading, length and slope;"),
    ("li", "the altimeter setting, temperature, wind direction and wind speed;"),
    ("li", "the two Obstacle/SID values and the proposed weight."),
    ("p", "It does not keep the options, the runway condition, the Obstacle/SID choice or the **Use "
          "Proposed Weight** check box: the values of the Obstacle/SID boxes are read into the boxes under "
          "whatever choice the page shows."),
    ("li", "**File > Save Airport Data** (takeoff page) writes the file under the name you give (a name "
           "without an extension gets //.a3c//); an "
           "existing file of that name is replaced only after you say yes. If the file cannot be written, a "
           "message names it and "
           "why (disk full, read-only file, read-only file system, permission denied, folder not found) and "
           "the old file stays as it "
           "was."),
    ("li", "**File > Open** (takeoff page) fills every box from the file."),
    ("li", "**File > Open** (landing page) takes the airport name, elevation, runway, altimeter setting "
           "and temperature."),
    ("p", "A file that cannot be read or is not an airport data file is refused with a message; the page "
          "stays as it was. The Open dialog lists the files with the extension //.a3c//."),
    ("h", "Worksheets"),
    ("p", "The output editor (**File > Print/Save Output**) saves its text as plain text or as rich text:"),
    ("li", "**Save As**: a name ending in //.rtf// (in lower case) is saved as rich text (fonts, bold, "
           "colours); any other name as plain text. An existing file is replaced only after you say yes. If "
           "the file cannot be written, a message names it and why (disk full, read-only file, read-only "
           "file system, permission denied) and the old file stays as it was; the status bar then still names the file in use "
           "before, never the one that was not written. A text the editor could not open again (more "
           "than 256 KiB or 20,000 lines as saved) is not saved either: the message says the file is too "
           "large to be read back, and the text stays in the editor to be shortened or split."),
    ("li", "**Open** opens a text or rich-text file of up to 256 KiB and 20,000 lines (a rich-text "
           "file shows its words only); a larger file is refused, shows only its name, and never becomes "
           "the file in use: **Save As** does not propose it and **Delete** leaves it. **New** starts an "
           "empty document; **Delete** deletes the file in use after asking. If the file cannot be "
           "deleted (it is read-only, its disk is read-only, its folder may not be changed, the disk "
           "fails), a message names it "
           "and says why, and it stays the file in use. A file that is no longer there (removed since it "
           "was opened or saved) or that a folder has taken the place of is told the same way, without "
           "the question; so is one that another program removed, or replaced by a folder, while the "
           "question was up: only a file that **Delete** itself removed is reported deleted, and the text "
           "stays otherwise."),
    ("li", "Every text is shown in the worksheet's fixed-pitch font, and lines do not wrap: scroll "
           "sideways to see a long line. A file that is read-only for you is neither replaced by **Save "
           "As** nor removed by **Delete**; saving onto a link writes the file it points to."),
    ("li", "**Select All**, **Copy** and **Paste** work with the clipboard."),
    ("h", "Settings"),
    ("p", "The program keeps the entries and options of both performance pages and the page you used "
          "last in its settings file in the program folder, and restores them at the next start."),
])

DOCUMENTS["dvbh07.hlp"] = ("Airport database", [
    ("title", "Airport Database"),
    ("note", "The airport database shipped with the program is an invented demonstration sample "
             "(identifiers DEMO1 to DEMO6, every position at sea), not for flight planning. Real airport data "
             "comes through the database update."),
    ("p", "**Airports > Database** (or **File > Database**) on the takeoff and landing pages opens the "
          "airport lookup. The page waits until you close the lookup."),
    ("h", "Looking up an airport"),
    ("li", "Type the airport identifier in **Airport ID** and press **Search**."),
    ("li", "The report shows the airport's location, elevation, magnetic variation, position, fuel, "
           "oxygen, NOTAM and radio data, and for each runway its length, width and surface and, for both "
           "ends, the magnetic and true heading, the slope and the declared distances."),
    ("li", "Choose a runway end in **Select Runway**: the airport elevation, the runway heading, length "
           "and slope and the airport's identifier and name go into the page at once."),
    ("li", "**Done** keeps them; **Cancel** puts the page's boxes back as they were."),
    ("p", "A field longer than 255 characters is cut and ends in \u201c...\u201d."),
    ("h", "When the database could not be read"),
    ("p", "Every install of the database (the update, the CD import, and the program as shipped) writes "
          "an integrity record beside the airport and runway files, DbIntegrity.txt: the size and a "
          "SHA-256 digest of each file. Before the lookup shows anything, it checks the files against that "
          "record (once after each change of the files, so later searches stay fast). Files that were "
          "changed after the install in any way, by a disk, a copy or a restore, even one changed digit, "
          "a file cut short, a runway file of another database, or a missing file, make the lookup say "
          "\u201cThe airport database could not be read.\u201d, in a message and in the report box, and "
          "show no airport, runway or runway end made of them. The message says how to put it right."),
    ("p", "To put it right, install the database again through **Airports > Update**: **Check for "
          "available updates online**, or **Import files from a CD**. Over a database that cannot be read "
          "both offer the version they find even when it is not newer: \u201cThe installed airport "
          "database could not be read. Install version N again?\u201d, N being the version found, or, when "
          "N is older than the installed version M, \u201cThe installed airport database could not be read. "
          "Install version N, older than the installed version M?\u201d. **Yes** "
          "installs it; **No** installs nothing. When the integrity record itself is missing (for example "
          "after the database files were copied in by hand), the message says so; install the database "
          "again in the same way. Copying the files by hand never makes them readable: only an install "
          "writes their record."),
    ("p", "The database is a reference only. Always check the runway data against current aeronautical "
          "publications and NOTAMs."),
    ("h", "Updating the database"),
    ("p", "**Airports > Update** (on the landing page **Airports > Updates**) opens **Database Update**:"),
    ("li", "**Check for available updates online** asks the update server for its database version and "
           "enables **Update** when it is newer than the installed one; over a database that cannot be "
           "read it offers the version found again and, on **Yes**, installs it at once."),
    ("li", "**Update** downloads the new airport and runway files and installs them. It asks the server "
           "for its version before and after the files and installs nothing when that is no longer the "
           "version the check found: \u201cThe database on the server changed since the check. Nothing was "
           "installed: check for updates again.\u201d, and **Update** is disabled until the next check."),
    ("li", "**Import files from a CD** installs the database from a CD when it is newer than the "
           "installed one, or, over a database that cannot be read, when you answer **Yes** to installing "
           "it again."),
    ("p", "The file DBdatumc.txt in the program folder holds the version of the installed database. It "
          "is written only together with the database files it belongs to: a CD whose files are refused, "
          "an update that fails or is cancelled, or a question answered **No** changes neither. After an "
          "install, **Update** is disabled until the next check. An install writes it as the version "
          "number and a line end, and it is read in that form alone. When DBdatumc.txt is missing, cannot "
          "be read or holds anything else (empty, \u201cabc\u201d, a number with blanks or more lines "
          "around it), the database has no version, never version 0: the check and the CD import ask "
          "\u201cThe installed airport database has no version. Install version N?\u201d; **Yes** "
          "installs the version found."),
    ("p", "An install that fails names the file in the program folder and why: a folder where a database "
          "file, DBdatumc.txt or DbIntegrity.txt should be (\u201c... is a folder, not a file.\u201d; "
          "move it away and try again; the check and the CD import say so without asking first), a "
          "read-only folder, a full disk or a disk error. The database then stays as it was. An installed "
          "file is always readable and writable by its owner, so a database file you made unreadable can "
          "be installed again."),
    ("h", "What the messages mean"),
    ("li", "\u201cThere are no new updates available\u201d (or \u201c... on this CD\u201d): the version "
           "found is not newer than the installed one, and the installed database can be read."),
    ("li", "\u201cA new database is available for update\u201d: the version found is newer; press "
           "**Update** (the CD import goes on at once)."),
    ("li", "\u201cError! Could not establish Internet connection\u201d (a check) or \u201c... internet "
           "connection\u201d (an update): the server could not be reached, the transfer stopped or was cut "
           "short, or the server's version answer is no version number."),
    ("li", "\u201cFile Not Found!\u201d: the server answered that a file is not there, or a file of the "
           "CD is missing, is no plain file or is larger than 32 MB."),
    ("li", "\u201cThe airport database on the server is damaged (ADDRESS): nothing was installed.\u201d "
           "and \u201cThe airport database on the CD is damaged (FILE): nothing was installed.\u201d: the "
           "file named arrived or was read whole but is not an airport or runway file, or the CD's version "
           "file names no version number."),
    ("li", "\u201cCD Not Found!\u201d: no drive holds the CD's version file DBdatumCD.txt."),
    ("li", "\u201cDevice I/O Error!\u201d, \u201cDisk Full!\u201d, \u201cPath or File Access "
           "Error!\u201d: a file, or the program folder itself, could not be written or flushed to the "
           "disk; the message names it and the reason, and the database was not changed."),
    ("li", "\u201cYour Database has been updated!\u201d: the new database and its version are installed."),
    ("p", "While an update runs, \u201cUpdating, please wait...\u201d is shown; when it is done, "
          "\u201cYour Database has been updated!\u201d. The new files replace the old ones only when both "
          "arrived whole from the update server itself and hold whole airport and runway records: if anything "
          "fails on the way, the installed database stays in use unchanged and the next check offers the "
          "update again. An update cut short by a crash or a power cut is finished or undone at the next "
          "start."),
    ("p", "While a check or an update waits for the server, **Cancel** or the dialog's close button stops "
          "it at once: \u201cThe update was cancelled. The database was not changed.\u201d, and the dialog "
          "closes; the installed database stays as it was. The rest of the program waits until the "
          "transfer ends or is cancelled; ending the program stops it too."),
    ("p", "The update server's address is the first line of the file DbUpdate.txt in the program folder "
          "(as shipped, a server on this computer: address 127.0.0.1, port 8765). A CD is looked for on the "
          "removable and optical drives; further lines of DbUpdate.txt can name folders to use instead."),
])


def escape(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ch == "\t":
            out.append("\\tab ")
        elif code < 0x80:
            out.append(ch)
        else:
            try:
                byte = ch.encode("cp1252")[0]
                out.append("\\'%02x" % byte)
            except UnicodeEncodeError:
                value = code if code < 0x8000 else code - 0x10000
                out.append("\\u%d?" % value)
    return "".join(out)


INLINE = re.compile(r"(\*\*.+?\*\*|__.+?__|//.+?//)")


def inline(text):
    """Body text with **bold**, __underline__ and //italic// spans; '&&' shows one ampersand."""
    text = text.replace("&&", "&")
    parts = []
    for piece in INLINE.split(text):
        if not piece:
            continue
        if piece.startswith("**"):
            parts.append("{\\b " + escape(piece[2:-2]) + "}")
        elif piece.startswith("__"):
            parts.append("{\\ul " + escape(piece[2:-2]) + "}")
        elif piece.startswith("//"):
            parts.append("{\\i " + escape(piece[2:-2]) + "}")
        else:
            parts.append(escape(piece))
    return "".join(parts)


def paragraph(kind, text):
    if kind == "title":
        return "\\pard\\sa200{\\b\\fs32\\cf1 " + escape(text) + "}\\par"
    if kind == "h":
        return "\\pard\\sb200\\sa80{\\b\\fs24\\cf1 " + escape(text) + "}\\par"
    if kind == "p":
        return "\\pard\\sa100{\\fs20 " + inline(text) + "}\\par"
    if kind == "li":
        # Numbered steps carry their number in place of the bullet.
        mark = "" if re.match(r"\d+\. ", text) else "\\bullet  "
        return "\\pard\\li360\\fi-240\\sa60{\\fs20 " + mark + inline(text) + "}\\par"
    if kind == "later":
        return ("\\pard\\sb100\\sa100\\li120\\ri120{\\fs20{\\b\\cf2 Not yet in this version: }"
                + inline(text) + "}\\par")
    if kind == "note":
        return ("\\pard\\sb200\\sa100\\li120\\ri120{\\fs20{\\b\\cf2 Important: }" + inline(text) + "}\\par")
    raise ValueError(kind)


def document(title, blocks):
    lines = [
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1",
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern\\fcharset0 Courier New;}}",
        "{\\colortbl ;\\red0\\green0\\blue128;\\red192\\green0\\blue0;}",
        "{\\*\\generator tools/help/make_help_documents.py;}",
        "{\\info{\\title Varkel help: " + escape(title) + "}}",
        "\\viewkind4\\f0\\fs20",
    ]
    lines += [paragraph(kind, text) for kind, text in blocks]
    lines.append("}")
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def all_files():
    return {"data/" + name: document(title, blocks) for name, (title, blocks) in DOCUMENTS.items()}


if __name__ == "__main__":
    sys.exit(run(sys.argv[1:], all_files, __doc__))
