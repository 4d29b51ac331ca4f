<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>Window</name>
    <message>
        <source>&amp;Sound</source>
        <translation>Ή&amp;χος</translation>
    </message>
    <message>
        <source>Show Energy &amp;Diagram</source>
        <translation>Εμφάνιση &amp;διαγράμματος ενέργειας</translation>
    </message>
    <message>
        <source>Lumetra Photoelectric Effect</source>
        <translation>Lumetra Φωτοηλεκτρικό φαινόμενο</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Χειριστήρια</translation>
    </message>
    <message>
        <source>Photon Properties</source>
        <translation>Ιδιότητες φωτονίου</translation>
    </message>
    <message>
        <source>Retarding Voltage</source>
        <translation>Ανάστροφη τάση</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Photon Energy</source>
        <translation>Ενέργεια φωτονίου</translation>
    </message>
    <message>
        <source>Light &amp;On</source>
        <translation>Ά&amp;ναμμα</translation>
    </message>
    <message>
        <source>Light &amp;Off</source>
        <translation>&amp;Σβήσιμο</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Μεγέθυνση</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>Σ&amp;μίκρυνση</translation>
    </message>
    <message>
        <source>Slower Photoelectrons</source>
        <translation>Αργά φωτοηλεκτρόνια</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Μέταλλο</translation>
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
        <translation>Ά&amp;γνωστα</translation>
    </message>
    <message>
        <source>Metal 4 number</source>
        <translation>Αριθμός μετάλλου 4</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <translation>Εικόνα της διάταξης</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Α&amp;ντιγραφή</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Εκτύπωση</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Επι&amp;λογές</translation>
    </message>
    <message>
        <source>Show &amp;Wavelength</source>
        <translation>Εμφάνιση &amp;μήκους κύματος</translation>
    </message>
    <message>
        <source>Show &amp;Frequency</source>
        <translation>Εμφάνιση &amp;συχνότητας</translation>
    </message>
    <message>
        <source>Show &amp;Energy(eV)</source>
        <translation>Εμφάνιση &amp;ενέργειας (eV)</translation>
    </message>
    <message>
        <source>Show &amp;Photoelectrons</source>
        <translation>Εμφάνιση &amp;φωτοηλεκτρονίων</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>&amp;Notebook</source>
        <translation>&amp;Τετράδιο</translation>
    </message>
    <message>
        <source>&amp;Show Notebook</source>
        <translation>Εμ&amp;φάνιση τετραδίου</translation>
    </message>
    <message>
        <source>&amp;Record Measurement</source>
        <translation>&amp;Καταγραφή μέτρησης</translation>
    </message>
    <message>
        <source>New &amp;Lab…</source>
        <translation>Νέο ε&amp;ργαστήριο…</translation>
    </message>
    <message>
        <source>&amp;Open Lab…</source>
        <translation>&amp;Άνοιγμα εργαστηρίου…</translation>
    </message>
    <message>
        <source>&amp;Close Lab</source>
        <translation>&amp;Κλείσιμο εργαστηρίου</translation>
    </message>
    <message>
        <source>Lab &amp;Instructions</source>
        <translation>&amp;Οδηγίες εργαστηρίου</translation>
    </message>
</context>
<context>
    <name>Apparatus</name>
    <message>
        <source>Photocurrent</source>
        <translation>Φωτόρευμα</translation>
    </message>
    <message>
        <source>V =%1 V</source>
        <translation>V =%1 V</translation>
    </message>
    <message>
        <source>The light is off.</source>
        <translation>Το φως είναι σβηστό.</translation>
    </message>
    <message>
        <source>The light is on, wavelength %1 nm.</source>
        <translation>Το φως είναι αναμμένο, μήκος κύματος %1 nm.</translation>
    </message>
    <message>
        <source>The light is on.</source>
        <translation>Το φως είναι αναμμένο.</translation>
    </message>
    <message>
        <source>Zoomed in on the emitting plate.</source>
        <translation>Μεγέθυνση στην πλάκα εκπομπής.</translation>
    </message>
    <message>
        <source>Metal %1.</source>
        <translation>Μέταλλο %1.</translation>
    </message>
    <message>
        <source>Retarding voltage %1 V.</source>
        <translation>Ανάστροφη τάση %1 V.</translation>
    </message>
    <message>
        <source>Photoelectrons leave the emitting plate.</source>
        <translation>Φωτοηλεκτρόνια φεύγουν από την πλάκα εκπομπής.</translation>
    </message>
    <message>
        <source>No photoelectrons leave the emitting plate.</source>
        <translation>Κανένα φωτοηλεκτρόνιο δεν φεύγει από την πλάκα εκπομπής.</translation>
    </message>
    <message>
        <source>Slower photoelectrons are drawn hollow.</source>
        <translation>Τα πιο αργά φωτοηλεκτρόνια σχεδιάζονται κούφια.</translation>
    </message>
    <message>
        <source>A photocurrent flows.</source>
        <translation>Διαρρέει φωτόρευμα.</translation>
    </message>
    <message>
        <source>No photocurrent flows.</source>
        <translation>Δεν διαρρέει φωτόρευμα.</translation>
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
        <translation>Ενέργεια = %1 eV</translation>
    </message>
    <message>
        <source>ƒ = %1e14 Hz</source>
        <translation>ƒ = %1e14 Hz</translation>
    </message>
</context>
<context>
    <name>UnknownMetals</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>Το «%1» δεν είναι έγκυρος αριθμός</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Μη έγκυρη πράξη κινητής υποδιαστολής</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του προχείρου</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Δεν έχει επιλεγεί προεπιλεγμένος εκτυπωτής</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Ο επιλεγμένος εκτυπωτής δεν είναι έγκυρος</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Lumetra Photoelectric Effect</source>
        <translation>Lumetra Φωτοηλεκτρικό φαινόμενο</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Lumetra Developers</source>
        <translation>Οι προγραμματιστές του Lumetra</translation>
    </message>
    <message>
        <source>A teaching simulation of the photoelectric effect.</source>
        <translation>Μια διδακτική προσομοίωση του φωτοηλεκτρικού φαινομένου.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Ελεύθερο λογισμικό με την άδεια GNU General Public License, έκδοση 3 ή νεότερη.</translation>
    </message>
</context>
<context>
    <name>Notebook</name>
    <message>
        <source>Axes from &amp;zero</source>
        <translation>Άξ&amp;ονες από το μηδέν</translation>
    </message>
    <message>
        <source>; axes from zero</source>
        <translation>· άξονες από το μηδέν</translation>
    </message>
    <message>
        <source>no straight line passes through every error bar</source>
        <translation>καμία ευθεία δεν περνά από όλες τις ράβδους σφάλματος</translation>
    </message>
    <message>
        <source>dashed lines through every error bar from h = %1 J s, W = %2 eV</source>
        <translation>διακεκομμένες ευθείες από όλες τις ράβδους σφάλματος από h = %1 J s, W = %2 eV</translation>
    </message>
    <message>
        <source>Metal %1: steepest and shallowest lines through every error bar</source>
        <translation>Μέταλλο %1: η πιο απότομη και η πιο ήπια ευθεία από όλες τις ράβδους σφάλματος</translation>
    </message>
    <message>
        <source>, dashed to the frequency axis at f₀ = %1 × 10¹⁴ Hz</source>
        <translation>, διακεκομμένη έως τον άξονα συχνοτήτων στο f₀ = %1 × 10¹⁴ Hz</translation>
    </message>
    <message>
        <source>, each with its error bar</source>
        <translation>, καθεμία με τη ράβδο σφάλματός της</translation>
    </message>
    <message>
        <source>The accepted %1 lies %2.</source>
        <translation>Η αποδεκτή τιμή %1 βρίσκεται %2.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 και %2</translation>
    </message>
    <message>
        <source>beyond two standard errors</source>
        <translation>πέρα από δύο τυπικά σφάλματα</translation>
    </message>
    <message>
        <source>within two standard errors</source>
        <translation>εντός δύο τυπικών σφαλμάτων</translation>
    </message>
    <message>
        <source>outside the range of lines</source>
        <translation>εκτός του εύρους των ευθειών</translation>
    </message>
    <message>
        <source>within the range of lines</source>
        <translation>εντός του εύρους των ευθειών</translation>
    </message>
    <message>
        <source>Threshold frequency f₀ = W/h = %1 × 10¹⁴ Hz (lines %2 × 10¹⁴ Hz); cut-off wavelength c/f₀ = %3 nm (lines %4 nm).</source>
        <translation>Συχνότητα κατωφλίου f₀ = W/h = %1 × 10¹⁴ Hz (ευθείες %2 × 10¹⁴ Hz)· μήκος κύματος κατωφλίου c/f₀ = %3 nm (ευθείες %4 nm).</translation>
    </message>
    <message>
        <source>Threshold frequency f₀ = W/h = %1 × 10¹⁴ Hz; cut-off wavelength c/f₀ = %2 nm.</source>
        <translation>Συχνότητα κατωφλίου f₀ = W/h = %1 × 10¹⁴ Hz· μήκος κύματος κατωφλίου c/f₀ = %2 nm.</translation>
    </message>
    <message>
        <source>Lines through every error bar: h from %1 J s, W from %2 eV.</source>
        <translation>Ευθείες από όλες τις ράβδους σφάλματος: h από %1 J s, W από %2 eV.</translation>
    </message>
    <message>
        <source>No straight line passes through every error bar: the bars of %1 disagree.</source>
        <translation>Καμία ευθεία δεν περνά από όλες τις ράβδους σφάλματος: οι ράβδοι για %1 διαφωνούν.</translation>
    </message>
    <message>
        <source>Standard errors need stopping voltages at three frequencies or more.</source>
        <translation>Τα τυπικά σφάλματα χρειάζονται τάσεις αποκοπής σε τρεις ή περισσότερες συχνότητες.</translation>
    </message>
    <message>
        <source>The uncertainties are the least-squares standard errors, with %1 − 2 degrees of freedom.</source>
        <translation>Οι αβεβαιότητες είναι τα τυπικά σφάλματα ελαχίστων τετραγώνων, με %1 − 2 βαθμούς ελευθερίας.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 έως %2</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Καταγραφή</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>&amp;Διαγραφή γραμμών</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>Α&amp;ναίρεση διαγραφής</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Εκκαθάριση…</translation>
    </message>
    <message>
        <source>&amp;Measurements:</source>
        <translation>&amp;Μετρήσεις:</translation>
    </message>
    <message>
        <source>Re&amp;sults:</source>
        <translation>&amp;Αποτελέσματα:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Μετρήσεις</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Αποτελέσματα</translation>
    </message>
    <message>
        <source>Notebook - %1</source>
        <translation>Τετράδιο - %1</translation>
    </message>
    <message numerus="yes">
        <source>Clear all %n measurements from the notebook? Undo Delete brings them back.</source>
        <translation>
            <numerusform>Διαγραφή της %n μέτρησης από το τετράδιο; Η «Αναίρεση διαγραφής» την επαναφέρει.</numerusform>
            <numerusform>Διαγραφή και των %n μετρήσεων από το τετράδιο; Η «Αναίρεση διαγραφής» τις επαναφέρει.</numerusform>
        </translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Μέταλλο</translation>
    </message>
    <message>
        <source>Wavelength (nm)</source>
        <translation>Μήκος κύματος (nm)</translation>
    </message>
    <message>
        <source>Frequency (10¹⁴ Hz)</source>
        <translation>Συχνότητα (10¹⁴ Hz)</translation>
    </message>
    <message>
        <source>Energy (eV)</source>
        <translation>Ενέργεια (eV)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Τάση (V)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ρεύμα</translation>
    </message>
    <message>
        <source>unknown %1</source>
        <translation>άγνωστο %1</translation>
    </message>
    <message>
        <source>unknown 4, number %1</source>
        <translation>άγνωστο 4, αριθμός %1</translation>
    </message>
    <message>
        <source>Metal %1 (%2 eV)</source>
        <translation>Μέταλλο %1 (%2 eV)</translation>
    </message>
    <message>
        <source>Unknown metal %1</source>
        <translation>Άγνωστο μέταλλο %1</translation>
    </message>
    <message>
        <source>Unknown metal 4, number %1</source>
        <translation>Άγνωστο μέταλλο 4, αριθμός %1</translation>
    </message>
    <message>
        <source>Measurement %1: %2</source>
        <translation>Μέτρηση %1: %2</translation>
    </message>
    <message>
        <source>current %1</source>
        <translation>ρεύμα %1</translation>
    </message>
    <message>
        <source>no current</source>
        <translation>χωρίς ρεύμα</translation>
    </message>
    <message>
        <source>stopping voltage %1, between %2 with a current and %3 without</source>
        <translation>τάση αποκοπής %1, μεταξύ %2 με ρεύμα και %3 χωρίς</translation>
    </message>
    <message>
        <source>no stopping voltage yet: no reading with a current</source>
        <translation>δεν υπάρχει ακόμη τάση αποκοπής: καμία μέτρηση με ρεύμα</translation>
    </message>
    <message>
        <source>no stopping voltage yet: no reading without a current</source>
        <translation>δεν υπάρχει ακόμη τάση αποκοπής: καμία μέτρηση χωρίς ρεύμα</translation>
    </message>
    <message>
        <source>no stopping voltage: the readings contradict each other, a current at %1 but none at %2</source>
        <translation>δεν υπάρχει τάση αποκοπής: οι μετρήσεις αντιφάσκουν, ρεύμα στα %1 αλλά κανένα στα %2</translation>
    </message>
    <message>
        <source>Fit through %1 stopping voltages: Planck&apos;s constant h = %2 J s = %3 eV s (accepted %4 J s, %5); work function W = %6 eV (accepted %7 eV, %8).</source>
        <translation>Ευθεία προσαρμογής σε %1 τάσεις αποκοπής: σταθερά του Planck h = %2 J s = %3 eV s (αποδεκτή τιμή %4 J s, %5)· έργο εξαγωγής W = %6 eV (αποδεκτή τιμή %7 eV, %8).</translation>
    </message>
    <message>
        <source>Planck&apos;s constant and the work function need stopping voltages at two frequencies or more.</source>
        <translation>Η σταθερά του Planck και το έργο εξαγωγής χρειάζονται τάσεις αποκοπής σε δύο τουλάχιστον συχνότητες.</translation>
    </message>
    <message>
        <source>No results yet. Switch the light on, choose a colour and record measurements at several retarding voltages: with a current and without one. The stopping voltage lies between them.</source>
        <translation>Δεν υπάρχουν ακόμη αποτελέσματα. Ανάψτε το φως, διαλέξτε ένα χρώμα και καταγράψτε μετρήσεις σε διάφορες ανάστροφες τάσεις: με ρεύμα και χωρίς. Η τάση αποκοπής βρίσκεται ανάμεσά τους.</translation>
    </message>
    <message>
        <source>The notebook cannot be saved to %1 (%2). Its measurements are kept in memory while Lumetra runs.</source>
        <translation>Το τετράδιο δεν μπορεί να αποθηκευτεί στο %1 (%2). Οι μετρήσεις του κρατούνται στη μνήμη όσο τρέχει το Lumetra.</translation>
    </message>
    <message>
        <source>The notebook file %1 could not be read (%2). It has been moved, unchanged, to %3, and the notebook starts empty.</source>
        <translation>Το αρχείο του τετραδίου %1 δεν διαβάστηκε (%2). Μετακινήθηκε αμετάβλητο στο %3 και το τετράδιο ξεκινά άδειο.</translation>
    </message>
    <message>
        <source>The notebook file %1 could not be read (%2), nor moved aside. It is left as it is; the measurements of this session are kept in memory only.</source>
        <translation>Το αρχείο του τετραδίου %1 δεν διαβάστηκε (%2) ούτε μετακινήθηκε. Μένει ως έχει· οι μετρήσεις αυτής της συνεδρίας κρατούνται μόνο στη μνήμη.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>ο φάκελος %1 δεν μπορεί να δημιουργηθεί</translation>
    </message>
    <message>
        <source>it is larger than 16 MB</source>
        <translation>είναι μεγαλύτερο από 16 MB</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>δεν είναι κείμενο UTF-8</translation>
    </message>
    <message>
        <source>its first line is not the notebook&apos;s header</source>
        <translation>η πρώτη του γραμμή δεν είναι η κεφαλίδα του τετραδίου</translation>
    </message>
    <message numerus="yes">
        <source>line %1 has %n cells, not 9</source>
        <translation>
            <numerusform>η γραμμή %1 έχει %n κελί, όχι 9</numerusform>
            <numerusform>η γραμμή %1 έχει %n κελιά, όχι 9</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>γραμμή %1: %2</translation>
    </message>
    <message>
        <source>line %1: a quote that never closes</source>
        <translation>γραμμή %1: εισαγωγικό που δεν κλείνει ποτέ</translation>
    </message>
    <message>
        <source>line %1: a stray quote or line end</source>
        <translation>γραμμή %1: περιττό εισαγωγικό ή τέλος γραμμής</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range</source>
        <translation>%1 «%2» εκτός ορίων</translation>
    </message>
    <message>
        <source>Record as I &amp;go</source>
        <translation>Καταγραφή &amp;συνεχώς</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Αποθήκευση &amp;ως…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Εκ&amp;τύπωση…</translation>
    </message>
    <message>
        <source>Save the Notebook As</source>
        <translation>Αποθήκευση του τετραδίου ως</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Αρχεία CSV (*.csv)</translation>
    </message>
    <message>
        <source>The notebook could not be saved as %1 (%2); nothing was written there.</source>
        <translation>Το τετράδιο δεν αποθηκεύτηκε ως %1 (%2)· δεν γράφτηκε τίποτα εκεί.</translation>
    </message>
    <message>
        <source>Stopping voltage against frequency</source>
        <translation>Τάση αποκοπής σε συνάρτηση με τη συχνότητα</translation>
    </message>
    <message>
        <source>no stopping voltage yet; record readings with and without a current for each colour</source>
        <translation>δεν υπάρχει ακόμη τάση αποκοπής· καταγράψτε μετρήσεις με και χωρίς ρεύμα για κάθε χρώμα</translation>
    </message>
    <message>
        <source>Record readings with and without a current for each colour.</source>
        <translation>Καταγράψτε μετρήσεις με και χωρίς ρεύμα για κάθε χρώμα.</translation>
    </message>
    <message>
        <source>Stopping voltage (V)</source>
        <translation>Τάση αποκοπής (V)</translation>
    </message>
    <message>
        <source>Wavelength (nm), colours whose frequency was hidden</source>
        <translation>Μήκος κύματος (nm), χρώματα με κρυφή συχνότητα</translation>
    </message>
    <message>
        <source>line h = %1 J s, W = %2 eV</source>
        <translation>ευθεία h = %1 J s, W = %2 eV</translation>
    </message>
    <message>
        <source>Photocurrent against retarding voltage</source>
        <translation>Φωτόρευμα σε συνάρτηση με την ανάστροφη τάση</translation>
    </message>
    <message>
        <source>Photocurrent against intensity</source>
        <translation>Φωτόρευμα σε συνάρτηση με την ένταση</translation>
    </message>
    <message>
        <source>Record one colour at several retarding voltages.</source>
        <translation>Καταγράψτε ένα χρώμα σε διάφορες ανάστροφες τάσεις.</translation>
    </message>
    <message>
        <source>Record one colour and voltage at several intensities.</source>
        <translation>Καταγράψτε ένα χρώμα και μία τάση σε διάφορες εντάσεις.</translation>
    </message>
    <message>
        <source>Retarding voltage (V)</source>
        <translation>Ανάστροφη τάση (V)</translation>
    </message>
    <message>
        <source>Photocurrent (meter divisions)</source>
        <translation>Φωτόρευμα (υποδιαιρέσεις κλίμακας)</translation>
    </message>
    <message>
        <source>intensity %1</source>
        <translation>ένταση %1</translation>
    </message>
    <message>
        <source>S&amp;topping Voltages</source>
        <translation>Τάσεις αποκο&amp;πής</translation>
    </message>
    <message>
        <source>Current and &amp;Voltage</source>
        <translation>&amp;Ρεύμα και τάση</translation>
    </message>
    <message>
        <source>Current and &amp;Intensity</source>
        <translation>Ρεύμα και έντασ&amp;η</translation>
    </message>
    <message numerus="yes">
        <source>, %n points</source>
        <translation>
            <numerusform>, %n σημείο</numerusform>
            <numerusform>, %n σημεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n points against the wavelength</source>
        <translation>
            <numerusform>, %n σημείο σε συνάρτηση με το μήκος κύματος</numerusform>
            <numerusform>, %n σημεία σε συνάρτηση με το μήκος κύματος</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n points</source>
        <translation>
            <numerusform>%1, %n σημείο</numerusform>
            <numerusform>%1, %n σημεία</numerusform>
        </translation>
    </message>
    <message>
        <source>Metal %1: h = %2 J s, W = %3 eV</source>
        <translation>Μέταλλο %1: h = %2 J s, W = %3 eV</translation>
    </message>
    <message>
        <source>Notebook - %1 - %2</source>
        <translation>Τετράδιο - %1 - %2</translation>
    </message>
    <message>
        <source>This lab keeps the fit hidden: work out Planck&apos;s constant and the work functions yourself.</source>
        <translation>Αυτό το εργαστήριο κρύβει την προσαρμογή: βρείτε μόνοι σας τη σταθερά του Planck και τα έργα εξαγωγής.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>red</source>
        <translation>κόκκινο</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>πορτοκαλί</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>κίτρινο</translation>
    </message>
    <message>
        <source>green</source>
        <translation>πράσινο</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>μπλε</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>ιώδες</translation>
    </message>
    <message>
        <source>%1 eV</source>
        <translation>%1 eV</translation>
    </message>
    <message>
        <source>%1 × 10¹⁴ Hz</source>
        <translation>%1 × 10¹⁴ Hz</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>No current</source>
        <translation>Δεν ρέει ρεύμα</translation>
    </message>
    <message>
        <source>Current flowing</source>
        <translation>Ρέει ρεύμα</translation>
    </message>
    <message>
        <source>Zoomed out</source>
        <translation>Πλήρης προβολή</translation>
    </message>
    <message>
        <source>Zoomed in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Light off</source>
        <translation>Φως σβηστό</translation>
    </message>
    <message>
        <source>Light on</source>
        <translation>Φως αναμμένο</translation>
    </message>
</context>
<context>
    <name>Lab</name>
    <message>
        <source>The lab has no field &quot;%1&quot;.</source>
        <translation>Το εργαστήριο δεν έχει πεδίο «%1».</translation>
    </message>
    <message>
        <source>The lab&apos;s field &quot;%1&quot; must be %2.</source>
        <translation>Το πεδίο «%1» του εργαστηρίου πρέπει να είναι %2.</translation>
    </message>
    <message>
        <source>a text that is not empty</source>
        <translation>ένα κείμενο που δεν είναι κενό</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ένα κείμενο</translation>
    </message>
    <message>
        <source>three pairs [low, high] of numbers in eV</source>
        <translation>τρία ζεύγη αριθμών [κάτω, άνω] σε eV</translation>
    </message>
    <message>
        <source>The lab&apos;s field &quot;%1&quot; gives unknown metal %2 a range outside 0 to 10 eV: %3 to %4.</source>
        <translation>Το πεδίο «%1» του εργαστηρίου δίνει στο άγνωστο μέταλλο %2 εύρος εκτός 0 έως 10 eV: %3 έως %4.</translation>
    </message>
    <message>
        <source>The lab&apos;s field &quot;%1&quot; gives unknown metal %2 an upper end below the lower: %3 to %4.</source>
        <translation>Το πεδίο «%1» του εργαστηρίου δίνει στο άγνωστο μέταλλο %2 άνω όριο κάτω από το κάτω: %3 έως %4.</translation>
    </message>
    <message>
        <source>a list of words from frequency, energy, photoelectrons, energyDiagram and fit</source>
        <translation>μια λίστα λέξεων από τις frequency, energy, photoelectrons, energyDiagram και fit</translation>
    </message>
    <message>
        <source>The lab&apos;s field &quot;%1&quot; is not known.</source>
        <translation>Το πεδίο «%1» του εργαστηρίου είναι άγνωστο.</translation>
    </message>
    <message>
        <source>The file is not a Lumetra lab: it has no field &quot;lumetraLab&quot;.</source>
        <translation>Το αρχείο δεν είναι εργαστήριο Lumetra: δεν έχει πεδίο «lumetraLab».</translation>
    </message>
    <message>
        <source>the number 1</source>
        <translation>ο αριθμός 1</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ή false</translation>
    </message>
    <message>
        <source>The file is not a Lumetra lab: it is larger than 1 MB.</source>
        <translation>Το αρχείο δεν είναι εργαστήριο Lumetra: είναι μεγαλύτερο από 1 MB.</translation>
    </message>
    <message>
        <source>The lab %1 cannot be read: %2.</source>
        <translation>Το εργαστήριο %1 δεν μπορεί να διαβαστεί: %2.</translation>
    </message>
    <message>
        <source>The file is not a Lumetra lab: line %1 is not valid JSON (%2).</source>
        <translation>Το αρχείο δεν είναι εργαστήριο Lumetra: η γραμμή %1 δεν είναι έγκυρο JSON (%2).</translation>
    </message>
    <message>
        <source>The file is not a Lumetra lab: it holds no JSON object.</source>
        <translation>Το αρχείο δεν είναι εργαστήριο Lumetra: δεν περιέχει αντικείμενο JSON.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Το ό&amp;νομά σας:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>Your unknown metals are drawn from your name: type it as your teacher has it.</source>
        <translation>Τα άγνωστα μέταλλά σας προκύπτουν από το όνομά σας: γράψτε το όπως το έχει ο καθηγητής σας.</translation>
    </message>
    <message>
        <source>This lab has no instructions.</source>
        <translation>Αυτό το εργαστήριο δεν έχει οδηγίες.</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>Συ&amp;χνότητα</translation>
    </message>
    <message>
        <source>&amp;Photon energy</source>
        <translation>&amp;Ενέργεια φωτονίου</translation>
    </message>
    <message>
        <source>P&amp;hotoelectrons</source>
        <translation>Φωτοη&amp;λεκτρόνια</translation>
    </message>
    <message>
        <source>Energy &amp;diagram</source>
        <translation>&amp;Διάγραμμα ενέργειας</translation>
    </message>
    <message>
        <source>The notebook&apos;s f&amp;it</source>
        <translation>Η προσαρ&amp;μογή του τετραδίου</translation>
    </message>
    <message>
        <source>New Lab</source>
        <translation>Νέο εργαστήριο</translation>
    </message>
    <message>
        <source>Unknown metals</source>
        <translation>Άγνωστα μέταλλα</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Τίτλος:</translation>
    </message>
    <message>
        <source>Find the work function of each unknown metal to within 0.05 eV.</source>
        <translation>Βρείτε το έργο εξαγωγής κάθε άγνωστου μετάλλου με ακρίβεια 0,05 eV.</translation>
    </message>
    <message>
        <source>I&amp;nstructions:</source>
        <translation>&amp;Οδηγίες:</translation>
    </message>
    <message>
        <source>New S&amp;eed</source>
        <translation>Νέος σπό&amp;ρος</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Σπόρος:</translation>
    </message>
    <message>
        <source>Work functions of the unknown metals (eV)</source>
        <translation>Έργα εξαγωγής των άγνωστων μετάλλων (eV)</translation>
    </message>
    <message>
        <source>from</source>
        <translation>από</translation>
    </message>
    <message>
        <source>to</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Metal %1, %2</source>
        <translation>Μέταλλο %1, %2</translation>
    </message>
    <message>
        <source>Metal %1</source>
        <translation>Μέταλλο %1</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Κλειδώματα</translation>
    </message>
    <message>
        <source>&amp;Keep unknown-metals mode on</source>
        <translation>Δ&amp;ιατήρηση της λειτουργίας άγνωστων μετάλλων</translation>
    </message>
    <message>
        <source>Hide:</source>
        <translation>Απόκρυψη:</translation>
    </message>
    <message>
        <source>One name a line</source>
        <translation>Ένα όνομα ανά γραμμή</translation>
    </message>
    <message>
        <source>&amp;Class list:</source>
        <translation>&amp;Κατάλογος τάξης:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Κλειδί απαντήσεων</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Metal 1 (eV)</source>
        <translation>Μέταλλο 1 (eV)</translation>
    </message>
    <message>
        <source>Metal 2 (eV)</source>
        <translation>Μέταλλο 2 (eV)</translation>
    </message>
    <message>
        <source>Metal 3 (eV)</source>
        <translation>Μέταλλο 3 (eV)</translation>
    </message>
    <message>
        <source>&amp;Answer key:</source>
        <translation>Κλειδί &amp;απαντήσεων:</translation>
    </message>
    <message>
        <source>Save Ke&amp;y…</source>
        <translation>Απο&amp;θήκευση κλειδιού…</translation>
    </message>
    <message>
        <source>P&amp;rint Key…</source>
        <translation>Εκτύ&amp;πωση κλειδιού…</translation>
    </message>
    <message>
        <source>Save &amp;Lab…</source>
        <translation>Αποθήκευση ερ&amp;γαστηρίου…</translation>
    </message>
    <message>
        <source>%1 could not be saved (%2); nothing was written there.</source>
        <translation>Το %1 δεν αποθηκεύτηκε (%2)· δεν γράφτηκε τίποτα εκεί.</translation>
    </message>
    <message>
        <source>Save the Lab As</source>
        <translation>Αποθήκευση εργαστηρίου ως</translation>
    </message>
    <message>
        <source>Lumetra labs (*.lumetralab)</source>
        <translation>Εργαστήρια Lumetra (*.lumetralab)</translation>
    </message>
    <message>
        <source>%1 - answer key</source>
        <translation>%1 - κλειδί απαντήσεων</translation>
    </message>
    <message>
        <source>Save the Answer Key As</source>
        <translation>Αποθήκευση κλειδιού απαντήσεων ως</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Αρχεία CSV (*.csv)</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Σπόρος: %1</translation>
    </message>
    <message>
        <source>The lab “%1” keeps this hidden.</source>
        <translation>Το εργαστήριο «%1» το κρατά κρυφό.</translation>
    </message>
    <message>
        <source>The lab “%1” keeps unknown metals on.</source>
        <translation>Το εργαστήριο «%1» κρατά ενεργά τα άγνωστα μέταλλα.</translation>
    </message>
    <message>
        <source>Open a Lab</source>
        <translation>Άνοιγμα εργαστηρίου</translation>
    </message>
</context>
<context>
    <name>EnergyDiagram</name>
    <message>
        <source>Energy Diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>metal</source>
        <translation>μέταλλο</translation>
    </message>
    <message>
        <source>most loosely bound electrons</source>
        <translation>τα πιο χαλαρά δεμένα ηλεκτρόνια</translation>
    </message>
    <message>
        <source>electron free</source>
        <translation>ελεύθερο ηλεκτρόνιο</translation>
    </message>
    <message>
        <source>work function W = %1 eV</source>
        <translation>έργο εξαγωγής W = %1 eV</translation>
    </message>
    <message>
        <source>photon energy hf = %1 eV</source>
        <translation>ενέργεια φωτονίου hf = %1 eV</translation>
    </message>
    <message>
        <source>kinetic energy KE = hf − W = %1 eV</source>
        <translation>κινητική ενέργεια K = hf − W = %1 eV</translation>
    </message>
    <message>
        <source>no electron leaves</source>
        <translation>κανένα ηλεκτρόνιο δεν εξέρχεται</translation>
    </message>
    <message>
        <source>retarding energy eV = %1 eV</source>
        <translation>ενέργεια επιβράδυνσης eV = %1 eV</translation>
    </message>
    <message>
        <source>your stopping voltage %1 V: eV = %2 eV</source>
        <translation>η δική σου τάση αποκοπής %1 V: eV = %2 eV</translation>
    </message>
    <message>
        <source>The photon&apos;s energy does not exceed the work function: no electron leaves.</source>
        <translation>Η ενέργεια του φωτονίου δεν ξεπερνά το έργο εξαγωγής: κανένα ηλεκτρόνιο δεν εξέρχεται.</translation>
    </message>
    <message>
        <source>The retarding energy %1 eV is less: they reach the collector.</source>
        <translation>Η ενέργεια επιβράδυνσης %1 eV είναι μικρότερη: φτάνουν στον συλλέκτη.</translation>
    </message>
    <message>
        <source>The retarding energy %1 eV is as large or larger: they turn back before the collector.</source>
        <translation>Η ενέργεια επιβράδυνσης %1 eV είναι ίση ή μεγαλύτερη: γυρίζουν πίσω πριν από τον συλλέκτη.</translation>
    </message>
    <message>
        <source>The retarding energy %1 eV is only a little less, yet this apparatus turns them back just short of the collector: no current.</source>
        <translation>Η ενέργεια επιβράδυνσης %1 eV είναι μόνο λίγο μικρότερη, όμως αυτή η διάταξη τα γυρίζει πίσω λίγο πριν από τον συλλέκτη: κανένα ρεύμα.</translation>
    </message>
    <message>
        <source>The retarding energy %1 eV is less, but they leave too slowly ever to reach the collector: no current.</source>
        <translation>Η ενέργεια επιβράδυνσης %1 eV είναι μικρότερη, αλλά εξέρχονται πολύ αργά για να φτάσουν ποτέ στον συλλέκτη: κανένα ρεύμα.</translation>
    </message>
    <message>
        <source>Photon energy %1 eV, work function %2 eV: no electron leaves.</source>
        <translation>Ενέργεια φωτονίου %1 eV, έργο εξαγωγής %2 eV: κανένα ηλεκτρόνιο δεν εξέρχεται.</translation>
    </message>
    <message>
        <source>Photon energy %1 eV, work function %2 eV: electrons leave with up to %3 eV.</source>
        <translation>Ενέργεια φωτονίου %1 eV, έργο εξαγωγής %2 eV: τα ηλεκτρόνια εξέρχονται με έως %3 eV.</translation>
    </message>
    <message>
        <source>Your stopping voltage %1 V: eV = %2 eV.</source>
        <translation>Η δική σου τάση αποκοπής %1 V: eV = %2 eV.</translation>
    </message>
</context>
</TS>
