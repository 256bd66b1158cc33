#pragma once
// What the main window asks of the layer that runs the program: the display mode, the help
// viewer and the end of the run.

class QWidget;

class ServicesSysteme {
public:
    virtual ~ServicesSysteme() = default;
    // Measures the screen and, where needed, switches it to 800 x 600.
    virtual void AdapteRésolution() = 0;
    // Sets the size measured at start again, where AdapteRésolution switched the display.
    virtual void RestaureRésolution() = 0;
    // Opens the help file at its contents on behalf of `propriétaire`.
    virtual void AfficheAide(QWidget& propriétaire) = 0;
    // Ends the program at once: no further event of any window runs.
    virtual void TermineProgramme() = 0;
};
