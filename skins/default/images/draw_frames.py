"""Frame images: the window frames, their caption buttons and the clock's round face."""
from canvas import Canvas, KEY, mix


def frame(width, height, caption, top, bottom, border, fill):
    """A window frame with a caption gradient and rounded top corners."""
    c = Canvas(width, height, fill)
    for y in range(caption):
        c.rect(0, y, width, y + 1, mix(top, bottom, y / max(caption - 1, 1)))
    c.rect(0, caption, 4, height, border)
    c.rect(width - 4, caption, width, height, border)
    c.rect(0, height - 4, width, height, border)
    c.rect(0, caption - 1, width, caption, mix(border, (0, 0, 0), 0.2))
    # Outline and rounded top corners.
    c.rect(0, 0, width, 1, border)
    c.rect(0, 0, 1, height, border)
    c.rect(width - 1, 0, width, height, border)
    for x, y in ((0, 0), (1, 0), (2, 0), (0, 1), (0, 2)):
        c.put(x, y, KEY)
        c.put(width - 1 - x, y, KEY)
    c.put(1, 1, border)
    c.put(width - 2, 1, border)
    return c


def glyph(c, ox, oy, kind, color):
    """Close, maximise and minimise glyphs inside an 18 x 18 cell."""
    if kind == 'close':
        for i in range(8):
            for d in (0, 1):
                c.put(ox + 5 + i + d, oy + 5 + i, color)
                c.put(ox + 12 - i + d, oy + 5 + i, color)
    elif kind == 'max':
        c.rect(ox + 5, oy + 5, ox + 13, oy + 7, color)
        c.rect(ox + 5, oy + 5, ox + 6, oy + 13, color)
        c.rect(ox + 12, oy + 5, ox + 13, oy + 13, color)
        c.rect(ox + 5, oy + 12, ox + 13, oy + 13, color)
    elif kind == 'min':
        c.rect(ox + 5, oy + 11, ox + 13, oy + 13, color)
    else:  # settings: three bars
        for y in (5, 8, 11):
            c.rect(ox + 5, oy + y, ox + 13, oy + y + 2, color)


def buttons():
    """Rows close, max, min, settings; columns normal, hovered, pressed, disabled; 18 x 18 each."""
    c = Canvas(72, 72)
    looks = [((40, 90, 160), (255, 255, 255)), ((70, 130, 210), (255, 255, 255)),
             ((20, 50, 110), (220, 220, 220)), ((40, 90, 160), (120, 140, 170))]
    for row, kind in enumerate(('close', 'max', 'min', 'settings')):
        for col, (back, ink) in enumerate(looks):
            ox, oy = col * 18, row * 18
            if kind == 'close' and col in (1, 2):
                back = (200, 60, 50) if col == 1 else (150, 30, 30)
            c.rect(ox + 1, oy + 1, ox + 17, oy + 17, back)
            for x, y in ((1, 1), (16, 1), (1, 16), (16, 16)):
                c.put(ox + x, oy + y, KEY)
            glyph(c, ox, oy, kind, ink)
    return c


def clock_face(size):
    """A round face for the clock tool; the outside is transparent."""
    c = Canvas(size, size)
    r = size / 2
    for y in range(size):
        for x in range(size):
            d = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5
            if d <= r - 1:
                c.put(x, y, (30, 60, 120) if d > r - 6 else mix((250, 250, 255), (210, 225, 245), d / r))
    return c


def images():
    return {
        'frame_active.bmp': frame(200, 150, 30, (90, 150, 225), (40, 95, 175), (25, 60, 120), (240, 240, 240)),
        'frame_inactive.bmp': frame(200, 150, 30, (170, 185, 205), (135, 150, 175), (110, 120, 140), (240, 240, 240)),
        'buttons.bmp': buttons(),
        'clock.bmp': clock_face(120),
    }
