<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>Lumikra</name>
    <message>
        <source>türkis</source>
        <extracomment>A mixed colour&apos;s name, the same word as the caption of its circle; the result field shows it at 19 px, about 190 px wide.</extracomment>
        <translation>cyjan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>ungültig</source>
        <translation>nieprawidłowy</translation>
    </message>
</context>
<context>
    <name>Tflumikra</name>
    <message>
        <source>Additive Lumikra</source>
        <translation>Addytywna Lumikra</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben</source>
        <extracomment>The heading, 21 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>Mieszanie barw</translation>
    </message>
    <message>
        <source>Farbmischung</source>
        <translation>Mieszanie barw</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus:</source>
        <extracomment>19 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>Wybierz dwie barwy:</translation>
    </message>
    <message>
        <source>rot</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>grün</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>blau</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>Mischfarbe bestimmen</source>
        <extracomment>A button 215 px wide, 19 px text on one line: about 190 px of text.</extracomment>
        <translation>Pokaż mieszankę</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus: Alt+1 rot, Alt+2 grün, Alt+3 blau, Alt+4 gelb, Alt+5 magenta, Alt+6 türkis.</source>
        <translation>Wybierz dwie barwy: Alt+1 czerwony, Alt+2 zielony, Alt+3 niebieski, Alt+4 żółty, Alt+5 magenta, Alt+6 cyjan.</translation>
    </message>
    <message>
        <source>Mischfarbe</source>
        <translation>Barwa mieszana</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <extracomment>A button 168 px wide, 19 px text on one line: about 145 px of text.</extracomment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>gelb</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>magenta</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>magenta</translation>
    </message>
    <message>
        <source>türkis</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>cyjan</translation>
    </message>
    <message>
        <source>Farbberechnung klappt so nicht exakt...</source>
        <extracomment>A note at 12 px: up to 220 px wide, to the window&apos;s right edge.</extracomment>
        <translation>Naprawdę liczy się to mniej dokładnie...</translation>
    </message>
    <message>
        <source>Drei Kreise, rot oben, grün rechts unten, blau links unten. Wo sie sich überlappen, ergeben rot und grün gelb, rot und blau magenta, grün und blau türkis und alle drei in der Mitte weiß.</source>
        <extracomment>Read by screen readers, never shown. The colour words are the circles&apos; captions.</extracomment>
        <translation>Trzy koła: czerwony u góry, zielony na dole po prawej, niebieski na dole po lewej. Tam, gdzie się nakładają, czerwony i zielony dają żółty, czerwony i niebieski magenta, zielony i niebieski cyjan, a wszystkie trzy pośrodku biały.</translation>
    </message>
</context>
<context>
    <name>diagram</name>
    <message>
        <source>rot</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>cyjan</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>biały</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>geklickt</source>
        <extracomment>Replaces a circle&apos;s caption once the circle is pressed: 12 px, at most 45 px wide.</extracomment>
        <translation>kliknięto</translation>
    </message>
    <message>
        <source>%1 geklickt</source>
        <extracomment>Told to screen readers when a circle is pressed: %1 the circle&apos;s colour.</extracomment>
        <translation>%1 kliknięto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Told to screen readers after a mix: %1 the result field&apos;s name, %2 the mixed colour.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Auswahl zurückgesetzt</source>
        <extracomment>Told to screen readers after the reset.</extracomment>
        <translation>Wybór wyczyszczony</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Lumikra wurde beendet.</source>
        <translation>Lumikra została zamknięta.</translation>
    </message>
    <message>
        <source>Lumikra neu starten</source>
        <translation>Uruchom Lumikrę ponownie</translation>
    </message>
    <message>
        <source>Lumikra braucht JavaScript. Schalte es in deinem Browser ein und lade die Seite neu.</source>
        <translation>Lumikra potrzebuje JavaScriptu. Włącz go w przeglądarce i odśwież stronę.</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben, additiv wie beim Licht: Wähle zwei Farben aus – rot, grün, blau, gelb, magenta oder türkis –, klicke auf „Mischfarbe bestimmen“ und lies den Namen der Mischfarbe.</source>
        <translation>Addytywne mieszanie barw, jak przy świetle: wybierz dwie barwy – czerwony, zielony, niebieski, żółty, magenta lub cyjan –, kliknij „Pokaż mieszankę” i przeczytaj nazwę barwy mieszanej.</translation>
    </message>
    <message>
        <source>Additive Farbmischung: zwei farbige Lichter mischen und die Mischfarbe benennen.</source>
        <translation>Addytywne mieszanie barw: zmieszaj dwa kolorowe światła i nazwij barwę mieszaną.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A circle&apos;s tooltip and description: %1 its colour, %2 its key (Alt+1).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
