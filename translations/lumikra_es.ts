<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>Lumikra</name>
    <message>
        <source>türkis</source>
        <extracomment>A mixed colour&apos;s name, the same word as the caption of its circle; the result field shows it at 19 px, about 190 px wide.</extracomment>
        <translation>cian</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>ungültig</source>
        <translation>no válido</translation>
    </message>
</context>
<context>
    <name>Tflumikra</name>
    <message>
        <source>Additive Lumikra</source>
        <translation>Lumikra aditiva</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben</source>
        <extracomment>The heading, 21 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>Mezcla de colores</translation>
    </message>
    <message>
        <source>Farbmischung</source>
        <translation>Mezcla de colores</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus:</source>
        <extracomment>19 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>Elige dos colores:</translation>
    </message>
    <message>
        <source>rot</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>grün</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>blau</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>azul</translation>
    </message>
    <message>
        <source>Mischfarbe bestimmen</source>
        <extracomment>A button 215 px wide, 19 px text on one line: about 190 px of text.</extracomment>
        <translation>Ver la mezcla</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus: Alt+1 rot, Alt+2 grün, Alt+3 blau, Alt+4 gelb, Alt+5 magenta, Alt+6 türkis.</source>
        <translation>Elige dos colores: Alt+1 rojo, Alt+2 verde, Alt+3 azul, Alt+4 amarillo, Alt+5 magenta, Alt+6 cian.</translation>
    </message>
    <message>
        <source>Mischfarbe</source>
        <translation>Color mezclado</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <extracomment>A button 168 px wide, 19 px text on one line: about 145 px of text.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>gelb</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>magenta</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>magenta</translation>
    </message>
    <message>
        <source>türkis</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>cian</translation>
    </message>
    <message>
        <source>Farbberechnung klappt so nicht exakt...</source>
        <extracomment>A note at 12 px: up to 220 px wide, to the window&apos;s right edge.</extracomment>
        <translation>El cálculo real no es tan exacto...</translation>
    </message>
    <message>
        <source>Drei Kreise, rot oben, grün rechts unten, blau links unten. Wo sie sich überlappen, ergeben rot und grün gelb, rot und blau magenta, grün und blau türkis und alle drei in der Mitte weiß.</source>
        <extracomment>Read by screen readers, never shown. The colour words are the circles&apos; captions.</extracomment>
        <translation>Tres círculos: rojo arriba, verde abajo a la derecha, azul abajo a la izquierda. Donde se superponen, rojo y verde dan amarillo, rojo y azul magenta, verde y azul cian, y los tres en el centro blanco.</translation>
    </message>
</context>
<context>
    <name>diagram</name>
    <message>
        <source>rot</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanco</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>geklickt</source>
        <extracomment>Replaces a circle&apos;s caption once the circle is pressed: 12 px, at most 45 px wide.</extracomment>
        <translation>pulsado</translation>
    </message>
    <message>
        <source>%1 geklickt</source>
        <extracomment>Told to screen readers when a circle is pressed: %1 the circle&apos;s colour.</extracomment>
        <translation>%1 pulsado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Told to screen readers after a mix: %1 the result field&apos;s name, %2 the mixed colour.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Auswahl zurückgesetzt</source>
        <extracomment>Told to screen readers after the reset.</extracomment>
        <translation>Selección borrada</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Lumikra wurde beendet.</source>
        <translation>Lumikra ha terminado.</translation>
    </message>
    <message>
        <source>Lumikra neu starten</source>
        <translation>Reiniciar Lumikra</translation>
    </message>
    <message>
        <source>Lumikra braucht JavaScript. Schalte es in deinem Browser ein und lade die Seite neu.</source>
        <translation>Lumikra necesita JavaScript. Actívalo en tu navegador y vuelve a cargar la página.</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben, additiv wie beim Licht: Wähle zwei Farben aus – rot, grün, blau, gelb, magenta oder türkis –, klicke auf „Mischfarbe bestimmen“ und lies den Namen der Mischfarbe.</source>
        <translation>La mezcla aditiva de colores, como con la luz: elige dos colores – rojo, verde, azul, amarillo, magenta o cian –, pulsa «Ver la mezcla» y lee el nombre del color resultante.</translation>
    </message>
    <message>
        <source>Additive Farbmischung: zwei farbige Lichter mischen und die Mischfarbe benennen.</source>
        <translation>Mezcla aditiva: mezcla dos luces de color y nombra el color resultante.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A circle&apos;s tooltip and description: %1 its colour, %2 its key (Alt+1).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
