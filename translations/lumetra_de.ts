<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Window</name>
    <message>
        <source>Lumetra Photoelectric Effect</source>
        <translation>Lumetra Photoelektrischer Effekt</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Photon Properties</source>
        <translation>Photonendaten</translation>
    </message>
    <message>
        <source>Retarding Voltage</source>
        <translation>Gegenspannung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Photon Energy</source>
        <translation>Photonenenergie</translation>
    </message>
    <message>
        <source>Light &amp;On</source>
        <translation>Licht &amp;an</translation>
    </message>
    <message>
        <source>Light &amp;Off</source>
        <translation>Licht au&amp;s</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Slower Photoelectrons</source>
        <translation>Langsame Elektronen</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>&amp;1 (1.50 eV)</source>
        <translation>&amp;1 (1,50 eV)</translation>
    </message>
    <message>
        <source>&amp;2 (1.75 eV)</source>
        <translation>&amp;2 (1,75 eV)</translation>
    </message>
    <message>
        <source>&amp;3 (2.10 eV) </source>
        <translation>&amp;3 (2,10 eV) </translation>
    </message>
    <message>
        <source>&amp;4 (2.60 eV)</source>
        <translation>&amp;4 (2,60 eV)</translation>
    </message>
    <message>
        <source>&amp;%1 (%2 eV)</source>
        <translation>&amp;%1 (%2 eV)</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source> &amp;Unknown Metals</source>
        <translation>Metall &amp;unbekannt</translation>
    </message>
    <message>
        <source>Metal 4 number</source>
        <translation>Nummer für Metall 4</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <translation>Bild der Versuchsanordnung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Show &amp;Wavelength</source>
        <translation>&amp;Wellenlänge anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Frequency</source>
        <translation>&amp;Frequenz anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Energy(eV)</source>
        <translation>&amp;Energie (eV) anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Photoelectrons</source>
        <translation>&amp;Photoelektronen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Show Energy &amp;Diagram</source>
        <translation>Energie&amp;diagramm anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Lumetra</translation>
    </message>
    <message>
        <source>&amp;Notebook</source>
        <translation>&amp;Messprotokoll</translation>
    </message>
    <message>
        <source>&amp;Show Notebook</source>
        <translation>Protokoll &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Record Measurement</source>
        <translation>Messung &amp;erfassen</translation>
    </message>
    <message>
        <source>New &amp;Lab…</source>
        <translation>Neues &amp;Praktikum…</translation>
    </message>
    <message>
        <source>&amp;Open Lab…</source>
        <translation>Praktikum ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Close Lab</source>
        <translation>Praktikum &amp;schließen</translation>
    </message>
    <message>
        <source>Lab &amp;Instructions</source>
        <translation>Praktikums&amp;anleitung</translation>
    </message>
</context>
<context>
    <name>Apparatus</name>
    <message>
        <source>Photocurrent</source>
        <translation>Photostrom</translation>
    </message>
    <message>
        <source>V =%1 V</source>
        <translation>U =%1 V</translation>
    </message>
    <message>
        <source>The light is off.</source>
        <translation>Das Licht ist aus.</translation>
    </message>
    <message>
        <source>The light is on, wavelength %1 nm.</source>
        <translation>Das Licht ist an, Wellenlänge %1 nm.</translation>
    </message>
    <message>
        <source>The light is on.</source>
        <translation>Das Licht ist an.</translation>
    </message>
    <message>
        <source>Zoomed in on the emitting plate.</source>
        <translation>Vergrößerte Ansicht der emittierenden Platte.</translation>
    </message>
    <message>
        <source>Metal %1.</source>
        <translation>Metall %1.</translation>
    </message>
    <message>
        <source>Retarding voltage %1 V.</source>
        <translation>Gegenspannung %1 V.</translation>
    </message>
    <message>
        <source>Photoelectrons leave the emitting plate.</source>
        <translation>Photoelektronen verlassen die emittierende Platte.</translation>
    </message>
    <message>
        <source>No photoelectrons leave the emitting plate.</source>
        <translation>Keine Photoelektronen verlassen die emittierende Platte.</translation>
    </message>
    <message>
        <source>Slower photoelectrons are drawn hollow.</source>
        <translation>Langsamere Photoelektronen sind hohl gezeichnet.</translation>
    </message>
    <message>
        <source>A photocurrent flows.</source>
        <translation>Es fließt ein Photostrom.</translation>
    </message>
    <message>
        <source>No photocurrent flows.</source>
        <translation>Es fließt kein Photostrom.</translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>lambda = %1 nm</source>
        <translation>λ = %1 nm</translation>
    </message>
    <message>
        <source>Energy = %1 eV</source>
        <translation>Energie = %1 eV</translation>
    </message>
    <message>
        <source>ƒ = %1e14 Hz</source>
        <translation>ƒ = %1e14 Hz</translation>
    </message>
</context>
<context>
    <name>UnknownMetals</name>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Die Zwischenablage kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Zurzeit ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Light on</source>
        <translation>Licht an</translation>
    </message>
    <message>
        <source>Light off</source>
        <translation>Licht aus</translation>
    </message>
    <message>
        <source>Zoomed in</source>
        <translation>Vergrößert</translation>
    </message>
    <message>
        <source>Zoomed out</source>
        <translation>Gesamtansicht</translation>
    </message>
    <message>
        <source>Current flowing</source>
        <translation>Strom fließt</translation>
    </message>
    <message>
        <source>No current</source>
        <translation>Kein Strom</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <source>%1 × 10¹⁴ Hz</source>
        <translation>%1 × 10¹⁴ Hz</translation>
    </message>
    <message>
        <source>%1 eV</source>
        <translation>%1 eV</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Über Lumetra</translation>
    </message>
    <message>
        <source>Lumetra Photoelectric Effect</source>
        <translation>Lumetra Photoelektrischer Effekt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Lumetra Developers</source>
        <translation>Die Lumetra-Entwickler</translation>
    </message>
    <message>
        <source>A teaching simulation of the photoelectric effect.</source>
        <translation>Eine Simulation des Photoeffekts für den Unterricht.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder neuer.</translation>
    </message>
</context>
<context>
    <name>Notebook</name>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Erfassen</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>Zeilen &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>Löschen &amp;rückgängig</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Alle löschen…</translation>
    </message>
    <message>
        <source>&amp;Measurements:</source>
        <translation>&amp;Messungen:</translation>
    </message>
    <message>
        <source>Re&amp;sults:</source>
        <translation>Er&amp;gebnisse:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Notebook - %1</source>
        <translation>Messprotokoll - %1</translation>
    </message>
    <message numerus="yes">
        <source>Clear all %n measurements from the notebook? Undo Delete brings them back.</source>
        <translation>
            <numerusform>Die %n Messung aus dem Protokoll löschen? „Löschen rückgängig“ holt sie zurück.</numerusform>
            <numerusform>Alle %n Messungen aus dem Protokoll löschen? „Löschen rückgängig“ holt sie zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Wavelength (nm)</source>
        <translation>Wellenlänge (nm)</translation>
    </message>
    <message>
        <source>Frequency (10¹⁴ Hz)</source>
        <translation>Frequenz (10¹⁴ Hz)</translation>
    </message>
    <message>
        <source>Energy (eV)</source>
        <translation>Energie (eV)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Spannung (V)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>unknown %1</source>
        <translation>unbekannt %1</translation>
    </message>
    <message>
        <source>unknown 4, number %1</source>
        <translation>unbekannt 4, Zahl %1</translation>
    </message>
    <message>
        <source>Metal %1 (%2 eV)</source>
        <translation>Metall %1 (%2 eV)</translation>
    </message>
    <message>
        <source>Unknown metal %1</source>
        <translation>Unbekanntes Metall %1</translation>
    </message>
    <message>
        <source>Unknown metal 4, number %1</source>
        <translation>Unbekanntes Metall 4, Zahl %1</translation>
    </message>
    <message>
        <source>Measurement %1: %2</source>
        <translation>Messung %1: %2</translation>
    </message>
    <message>
        <source>current %1</source>
        <translation>Strom %1</translation>
    </message>
    <message>
        <source>no current</source>
        <translation>kein Strom</translation>
    </message>
    <message>
        <source>stopping voltage %1, between %2 with a current and %3 without</source>
        <translation>Grenzspannung %1, zwischen %2 mit Strom und %3 ohne</translation>
    </message>
    <message>
        <source>no stopping voltage yet: no reading with a current</source>
        <translation>noch keine Grenzspannung: keine Messung mit Strom</translation>
    </message>
    <message>
        <source>no stopping voltage yet: no reading without a current</source>
        <translation>noch keine Grenzspannung: keine Messung ohne Strom</translation>
    </message>
    <message>
        <source>no stopping voltage: the readings contradict each other, a current at %1 but none at %2</source>
        <translation>keine Grenzspannung: die Messungen widersprechen sich, Strom bei %1, aber keiner bei %2</translation>
    </message>
    <message>
        <source>Fit through %1 stopping voltages: Planck&apos;s constant h = %2 J s = %3 eV s (accepted %4 J s, %5); work function W = %6 eV (accepted %7 eV, %8).</source>
        <translation>Ausgleichsgerade durch %1 Grenzspannungen: Plancksches Wirkungsquantum h = %2 J s = %3 eV s (Literaturwert %4 J s, %5); Austrittsarbeit W = %6 eV (Literaturwert %7 eV, %8).</translation>
    </message>
    <message>
        <source>Planck&apos;s constant and the work function need stopping voltages at two frequencies or more.</source>
        <translation>Für Wirkungsquantum und Austrittsarbeit braucht es Grenzspannungen bei mindestens zwei Frequenzen.</translation>
    </message>
    <message>
        <source>No results yet. Switch the light on, choose a colour and record measurements at several retarding voltages: with a current and without one. The stopping voltage lies between them.</source>
        <translation>Noch keine Ergebnisse. Schalten Sie das Licht ein, wählen Sie eine Farbe und erfassen Sie Messungen bei mehreren Gegenspannungen: mit Strom und ohne. Die Grenzspannung liegt dazwischen.</translation>
    </message>
    <message>
        <source>The notebook cannot be saved to %1 (%2). Its measurements are kept in memory while Lumetra runs.</source>
        <translation>Das Messprotokoll kann nicht in %1 gespeichert werden (%2). Die Messungen bleiben erhalten, solange Lumetra läuft.</translation>
    </message>
    <message>
        <source>The notebook file %1 could not be read (%2). It has been moved, unchanged, to %3, and the notebook starts empty.</source>
        <translation>Die Protokolldatei %1 konnte nicht gelesen werden (%2). Sie wurde unverändert nach %3 verschoben; das Messprotokoll beginnt leer.</translation>
    </message>
    <message>
        <source>The notebook file %1 could not be read (%2), nor moved aside. It is left as it is; the measurements of this session are kept in memory only.</source>
        <translation>Die Protokolldatei %1 konnte weder gelesen (%2) noch beiseitegelegt werden. Sie bleibt unverändert; die Messungen dieser Sitzung werden nur im Speicher gehalten.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>it is larger than 16 MB</source>
        <translation>sie ist größer als 16 MB</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>sie ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>its first line is not the notebook&apos;s header</source>
        <translation>ihre erste Zeile ist nicht die Kopfzeile des Protokolls</translation>
    </message>
    <message numerus="yes">
        <source>line %1 has %n cells, not 9</source>
        <translation>
            <numerusform>Zeile %1 hat %n Zelle statt 9</numerusform>
            <numerusform>Zeile %1 hat %n Zellen statt 9</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>line %1: a quote that never closes</source>
        <translation>Zeile %1: ein Anführungszeichen, das nie schließt</translation>
    </message>
    <message>
        <source>line %1: a stray quote or line end</source>
        <translation>Zeile %1: ein verirrtes Anführungszeichen oder Zeilenende</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range</source>
        <translation>%1 „%2“ liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Record as I &amp;go</source>
        <translation>&amp;Fortlaufend erfassen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save the Notebook As</source>
        <translation>Messprotokoll speichern unter</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The notebook could not be saved as %1 (%2); nothing was written there.</source>
        <translation>Das Messprotokoll konnte nicht als %1 gespeichert werden (%2); dort wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Stopping voltage against frequency</source>
        <translation>Grenzspannung über der Frequenz</translation>
    </message>
    <message>
        <source>no stopping voltage yet; record readings with and without a current for each colour</source>
        <translation>noch keine Grenzspannung; erfassen Sie für jede Farbe Messungen mit und ohne Strom</translation>
    </message>
    <message>
        <source>Record readings with and without a current for each colour.</source>
        <translation>Erfassen Sie für jede Farbe Messungen mit und ohne Strom.</translation>
    </message>
    <message>
        <source>Stopping voltage (V)</source>
        <translation>Grenzspannung (V)</translation>
    </message>
    <message>
        <source>Wavelength (nm), colours whose frequency was hidden</source>
        <translation>Wellenlänge (nm), Farben mit verborgener Frequenz</translation>
    </message>
    <message>
        <source>line h = %1 J s, W = %2 eV</source>
        <translation>Gerade h = %1 J s, W = %2 eV</translation>
    </message>
    <message>
        <source>Photocurrent against retarding voltage</source>
        <translation>Photostrom über der Gegenspannung</translation>
    </message>
    <message>
        <source>Photocurrent against intensity</source>
        <translation>Photostrom über der Intensität</translation>
    </message>
    <message>
        <source>Record one colour at several retarding voltages.</source>
        <translation>Erfassen Sie eine Farbe bei mehreren Gegenspannungen.</translation>
    </message>
    <message>
        <source>Record one colour and voltage at several intensities.</source>
        <translation>Erfassen Sie eine Farbe und Spannung bei mehreren Intensitäten.</translation>
    </message>
    <message>
        <source>Retarding voltage (V)</source>
        <translation>Gegenspannung (V)</translation>
    </message>
    <message>
        <source>Photocurrent (meter divisions)</source>
        <translation>Photostrom (Skalenteile)</translation>
    </message>
    <message>
        <source>intensity %1</source>
        <translation>Intensität %1</translation>
    </message>
    <message>
        <source>S&amp;topping Voltages</source>
        <translation>Grenz&amp;spannungen</translation>
    </message>
    <message>
        <source>Current and &amp;Voltage</source>
        <translation>Strom und Span&amp;nung</translation>
    </message>
    <message>
        <source>Current and &amp;Intensity</source>
        <translation>Strom und &amp;Intensität</translation>
    </message>
    <message numerus="yes">
        <source>, %n points</source>
        <translation>
            <numerusform>, %n Punkt</numerusform>
            <numerusform>, %n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n points against the wavelength</source>
        <translation>
            <numerusform>, %n Punkt über der Wellenlänge</numerusform>
            <numerusform>, %n Punkte über der Wellenlänge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n points</source>
        <translation>
            <numerusform>%1, %n Punkt</numerusform>
            <numerusform>%1, %n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Metal %1: h = %2 J s, W = %3 eV</source>
        <translation>Metall %1: h = %2 J s, W = %3 eV</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>The uncertainties are the least-squares standard errors, with %1 − 2 degrees of freedom.</source>
        <translation>Die Unsicherheiten sind die Standardfehler der Ausgleichsrechnung, mit %1 − 2 Freiheitsgraden.</translation>
    </message>
    <message>
        <source>Standard errors need stopping voltages at three frequencies or more.</source>
        <translation>Standardfehler brauchen Grenzspannungen bei drei oder mehr Frequenzen.</translation>
    </message>
    <message>
        <source>No straight line passes through every error bar: the bars of %1 disagree.</source>
        <translation>Keine Gerade geht durch jeden Fehlerbalken: die Balken bei %1 widersprechen sich.</translation>
    </message>
    <message>
        <source>Lines through every error bar: h from %1 J s, W from %2 eV.</source>
        <translation>Geraden durch jeden Fehlerbalken: h von %1 J s, W von %2 eV.</translation>
    </message>
    <message>
        <source>Threshold frequency f₀ = W/h = %1 × 10¹⁴ Hz; cut-off wavelength c/f₀ = %2 nm.</source>
        <translation>Grenzfrequenz f₀ = W/h = %1 × 10¹⁴ Hz; Grenzwellenlänge c/f₀ = %2 nm.</translation>
    </message>
    <message>
        <source>Threshold frequency f₀ = W/h = %1 × 10¹⁴ Hz (lines %2 × 10¹⁴ Hz); cut-off wavelength c/f₀ = %3 nm (lines %4 nm).</source>
        <translation>Grenzfrequenz f₀ = W/h = %1 × 10¹⁴ Hz (Geraden %2 × 10¹⁴ Hz); Grenzwellenlänge c/f₀ = %3 nm (Geraden %4 nm).</translation>
    </message>
    <message>
        <source>within the range of lines</source>
        <translation>innerhalb des Bereichs der Geraden</translation>
    </message>
    <message>
        <source>outside the range of lines</source>
        <translation>außerhalb des Bereichs der Geraden</translation>
    </message>
    <message>
        <source>within two standard errors</source>
        <translation>innerhalb von zwei Standardfehlern</translation>
    </message>
    <message>
        <source>beyond two standard errors</source>
        <translation>jenseits von zwei Standardfehlern</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The accepted %1 lies %2.</source>
        <translation>Der Literaturwert von %1 liegt %2.</translation>
    </message>
    <message>
        <source>, each with its error bar</source>
        <translation>, jeder mit seinem Fehlerbalken</translation>
    </message>
    <message>
        <source>, dashed to the frequency axis at f₀ = %1 × 10¹⁴ Hz</source>
        <translation>, gestrichelt bis zur Frequenzachse bei f₀ = %1 × 10¹⁴ Hz</translation>
    </message>
    <message>
        <source>Metal %1: steepest and shallowest lines through every error bar</source>
        <translation>Metall %1: steilste und flachste Gerade durch jeden Fehlerbalken</translation>
    </message>
    <message>
        <source>dashed lines through every error bar from h = %1 J s, W = %2 eV</source>
        <translation>gestrichelte Geraden durch jeden Fehlerbalken von h = %1 J s, W = %2 eV</translation>
    </message>
    <message>
        <source>no straight line passes through every error bar</source>
        <translation>keine Gerade geht durch jeden Fehlerbalken</translation>
    </message>
    <message>
        <source>; axes from zero</source>
        <translation>; Achsen ab null</translation>
    </message>
    <message>
        <source>Axes from &amp;zero</source>
        <translation>Achsen a&amp;b null</translation>
    </message>
    <message>
        <source>Notebook - %1 - %2</source>
        <translation>Messprotokoll - %1 - %2</translation>
    </message>
    <message>
        <source>This lab keeps the fit hidden: work out Planck&apos;s constant and the work functions yourself.</source>
        <translation>Dieses Praktikum verbirgt die Ausgleichsgerade: Bestimme die Planck-Konstante und die Austrittsarbeiten selbst.</translation>
    </message>
</context>
<context>
    <name>Lab</name>
    <message>
        <source>The lab has no field &quot;%1&quot;.</source>
        <translation>Dem Praktikum fehlt das Feld „%1“.</translation>
    </message>
    <message>
        <source>The lab&apos;s field &quot;%1&quot; must be %2.</source>
        <translation>Das Feld „%1“ des Praktikums muss %2 sein.</translation>
    </message>
    <message>
        <source>a text that is not empty</source>
        <translation>ein Text, der nicht leer ist</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>three pairs [low, high] of numbers in eV</source>
        <translation>drei Zahlenpaare [unten, oben] in eV</translation>
    </message>
    <message>
        <source>The lab&apos;s field &quot;%1&quot; gives unknown metal %2 a range outside 0 to 10 eV: %3 to %4.</source>
        <translation>Das Feld „%1“ des Praktikums gibt dem unbekannten Metall %2 einen Bereich außerhalb von 0 bis 10 eV: %3 bis %4.</translation>
    </message>
    <message>
        <source>The lab&apos;s field &quot;%1&quot; gives unknown metal %2 an upper end below the lower: %3 to %4.</source>
        <translation>Das Feld „%1“ des Praktikums gibt dem unbekannten Metall %2 eine obere Grenze unter der unteren: %3 bis %4.</translation>
    </message>
    <message>
        <source>a list of words from frequency, energy, photoelectrons, energyDiagram and fit</source>
        <translation>eine Liste von Wörtern aus frequency, energy, photoelectrons, energyDiagram und fit</translation>
    </message>
    <message>
        <source>The lab&apos;s field &quot;%1&quot; is not known.</source>
        <translation>Das Feld „%1“ des Praktikums ist unbekannt.</translation>
    </message>
    <message>
        <source>The file is not a Lumetra lab: it has no field &quot;lumetraLab&quot;.</source>
        <translation>Die Datei ist kein Lumetra-Praktikum: Ihr fehlt das Feld „lumetraLab“.</translation>
    </message>
    <message>
        <source>the number 1</source>
        <translation>die Zahl 1</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>The file is not a Lumetra lab: it is larger than 1 MB.</source>
        <translation>Die Datei ist kein Lumetra-Praktikum: Sie ist größer als 1 MB.</translation>
    </message>
    <message>
        <source>The lab %1 cannot be read: %2.</source>
        <translation>Das Praktikum %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file is not a Lumetra lab: line %1 is not valid JSON (%2).</source>
        <translation>Die Datei ist kein Lumetra-Praktikum: Zeile %1 ist kein gültiges JSON (%2).</translation>
    </message>
    <message>
        <source>The file is not a Lumetra lab: it holds no JSON object.</source>
        <translation>Die Datei ist kein Lumetra-Praktikum: Sie enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Dein &amp;Name:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your unknown metals are drawn from your name: type it as your teacher has it.</source>
        <translation>Deine unbekannten Metalle werden aus deinem Namen bestimmt: Gib ihn so ein, wie ihn deine Lehrkraft hat.</translation>
    </message>
    <message>
        <source>This lab has no instructions.</source>
        <translation>Dieses Praktikum hat keine Anleitung.</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>&amp;Frequenz</translation>
    </message>
    <message>
        <source>&amp;Photon energy</source>
        <translation>Photonen&amp;energie</translation>
    </message>
    <message>
        <source>P&amp;hotoelectrons</source>
        <translation>P&amp;hotoelektronen</translation>
    </message>
    <message>
        <source>Energy &amp;diagram</source>
        <translation>Energie&amp;diagramm</translation>
    </message>
    <message>
        <source>The notebook&apos;s f&amp;it</source>
        <translation>Ausgleichsgerade des Protok&amp;olls</translation>
    </message>
    <message>
        <source>New Lab</source>
        <translation>Neues Praktikum</translation>
    </message>
    <message>
        <source>Unknown metals</source>
        <translation>Unbekannte Metalle</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Find the work function of each unknown metal to within 0.05 eV.</source>
        <translation>Bestimme die Austrittsarbeit jedes unbekannten Metalls auf 0,05 eV genau.</translation>
    </message>
    <message>
        <source>I&amp;nstructions:</source>
        <translation>A&amp;nleitung:</translation>
    </message>
    <message>
        <source>New S&amp;eed</source>
        <translation>Neuer Start&amp;wert</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>Work functions of the unknown metals (eV)</source>
        <translation>Austrittsarbeiten der unbekannten Metalle (eV)</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Metal %1, %2</source>
        <translation>Metall %1, %2</translation>
    </message>
    <message>
        <source>Metal %1</source>
        <translation>Metall %1</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>&amp;Keep unknown-metals mode on</source>
        <translation>Modus „unbekannte Metalle“ &amp;beibehalten</translation>
    </message>
    <message>
        <source>Hide:</source>
        <translation>Verbergen:</translation>
    </message>
    <message>
        <source>One name a line</source>
        <translation>Ein Name pro Zeile</translation>
    </message>
    <message>
        <source>&amp;Class list:</source>
        <translation>&amp;Klassenliste:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungsschlüssel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Metal 1 (eV)</source>
        <translation>Metall 1 (eV)</translation>
    </message>
    <message>
        <source>Metal 2 (eV)</source>
        <translation>Metall 2 (eV)</translation>
    </message>
    <message>
        <source>Metal 3 (eV)</source>
        <translation>Metall 3 (eV)</translation>
    </message>
    <message>
        <source>&amp;Answer key:</source>
        <translation>&amp;Lösungsschlüssel:</translation>
    </message>
    <message>
        <source>Save Ke&amp;y…</source>
        <translation>Schlüssel spei&amp;chern…</translation>
    </message>
    <message>
        <source>P&amp;rint Key…</source>
        <translation>Schlüssel dr&amp;ucken…</translation>
    </message>
    <message>
        <source>Save &amp;Lab…</source>
        <translation>&amp;Praktikum speichern…</translation>
    </message>
    <message>
        <source>%1 could not be saved (%2); nothing was written there.</source>
        <translation>%1 konnte nicht gespeichert werden (%2); dort wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Save the Lab As</source>
        <translation>Praktikum speichern unter</translation>
    </message>
    <message>
        <source>Lumetra labs (*.lumetralab)</source>
        <translation>Lumetra-Praktika (*.lumetralab)</translation>
    </message>
    <message>
        <source>%1 - answer key</source>
        <translation>%1 - Lösungsschlüssel</translation>
    </message>
    <message>
        <source>Save the Answer Key As</source>
        <translation>Lösungsschlüssel speichern unter</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Startwert: %1</translation>
    </message>
    <message>
        <source>The lab “%1” keeps this hidden.</source>
        <translation>Das Praktikum „%1“ hält dies verborgen.</translation>
    </message>
    <message>
        <source>The lab “%1” keeps unknown metals on.</source>
        <translation>Das Praktikum „%1“ lässt die unbekannten Metalle eingeschaltet.</translation>
    </message>
    <message>
        <source>Open a Lab</source>
        <translation>Praktikum öffnen</translation>
    </message>
</context>
<context>
    <name>EnergyDiagram</name>
    <message>
        <source>Energy Diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>most loosely bound electrons</source>
        <translation>am schwächsten gebundene Elektronen</translation>
    </message>
    <message>
        <source>electron free</source>
        <translation>Elektron frei</translation>
    </message>
    <message>
        <source>work function W = %1 eV</source>
        <translation>Austrittsarbeit W = %1 eV</translation>
    </message>
    <message>
        <source>photon energy hf = %1 eV</source>
        <translation>Photonenenergie hf = %1 eV</translation>
    </message>
    <message>
        <source>kinetic energy KE = hf − W = %1 eV</source>
        <translation>kinetische Energie KE = hf − W = %1 eV</translation>
    </message>
    <message>
        <source>no electron leaves</source>
        <translation>kein Elektron tritt aus</translation>
    </message>
    <message>
        <source>retarding energy eV = %1 eV</source>
        <translation>Gegenenergie eV = %1 eV</translation>
    </message>
    <message>
        <source>your stopping voltage %1 V: eV = %2 eV</source>
        <translation>deine Grenzspannung %1 V: eV = %2 eV</translation>
    </message>
    <message>
        <source>The photon&apos;s energy does not exceed the work function: no electron leaves.</source>
        <translation>Die Energie des Photons übersteigt die Austrittsarbeit nicht: kein Elektron tritt aus.</translation>
    </message>
    <message>
        <source>The retarding energy %1 eV is less: they reach the collector.</source>
        <translation>Die Gegenenergie %1 eV ist kleiner: sie erreichen die Auffangelektrode.</translation>
    </message>
    <message>
        <source>The retarding energy %1 eV is as large or larger: they turn back before the collector.</source>
        <translation>Die Gegenenergie %1 eV ist gleich groß oder größer: sie kehren vor der Auffangelektrode um.</translation>
    </message>
    <message>
        <source>The retarding energy %1 eV is only a little less, yet this apparatus turns them back just short of the collector: no current.</source>
        <translation>Die Gegenenergie %1 eV ist nur wenig kleiner, doch dieser Versuchsaufbau lässt sie kurz vor der Auffangelektrode umkehren: kein Strom.</translation>
    </message>
    <message>
        <source>The retarding energy %1 eV is less, but they leave too slowly ever to reach the collector: no current.</source>
        <translation>Die Gegenenergie %1 eV ist kleiner, aber sie treten zu langsam aus, um die Auffangelektrode je zu erreichen: kein Strom.</translation>
    </message>
    <message>
        <source>Photon energy %1 eV, work function %2 eV: no electron leaves.</source>
        <translation>Photonenenergie %1 eV, Austrittsarbeit %2 eV: kein Elektron tritt aus.</translation>
    </message>
    <message>
        <source>Photon energy %1 eV, work function %2 eV: electrons leave with up to %3 eV.</source>
        <translation>Photonenenergie %1 eV, Austrittsarbeit %2 eV: Elektronen treten mit bis zu %3 eV aus.</translation>
    </message>
    <message>
        <source>Your stopping voltage %1 V: eV = %2 eV.</source>
        <translation>Deine Grenzspannung %1 V: eV = %2 eV.</translation>
    </message>
</context>
</TS>
