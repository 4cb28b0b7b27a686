// The replay of a verified game: the first board of the page (the dealt one) plays the stored
// moves, a figure sliding to the empty cell at each move and a colour turning into its locked
// pictures at the move after which it locked. One Play/Pause button, a step back and forward,
// a speed, the arrow keys, and the move list, whose links go to the position after their move.
// The position is also a table and a status line for screen readers. Under reduced motion
// nothing plays until asked, and figures jump instead of sliding. The page without this script
// shows the dealt and the solved board.
'use strict';
(function () {
  const board = document.querySelector('.board[data-moves]');
  const controls = document.querySelector('.controls');
  if (!board || !controls)
    return;
  const Alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
  const n = Number(board.dataset.size);
  const moves = board.dataset.moves;
  const lockMoves = board.dataset.locks.split(',').map(Number);
  const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  const asked = Number(new URLSearchParams(location.search).get('delay'));
  const speedChoice = controls.querySelector('[data-action="speed"]');
  let delay = asked >= 1 ? Math.min(asked, 5000) : Number(speedChoice.value);
  const cells = Array.from(board.querySelectorAll('.cell'));
  const dealt = cells.map(cell => ({
    className: cell.className,
    src: cell.firstElementChild.getAttribute('src'),
    alt: cell.firstElementChild.getAttribute('alt'),
  }));
  const counter = controls.querySelector('output');
  const playButton = controls.querySelector('[data-action="play"]');
  const caption = board.closest('figure') && board.closest('figure').querySelector('figcaption');
  const status = document.querySelector('.status');
  const words = status.dataset;
  const colourNames = words.colours.split(',');
  const position = document.querySelector('table[data-live="position"]');
  const moveLinks = Array.from(document.querySelectorAll('.movelist a'));
  let grid, emptyColumn, emptyRow, played, timer = null;

  function place(cell, column, row) {
    cell.classList.remove('c' + cell.dataset.column, 'r' + cell.dataset.row);
    cell.dataset.column = column;
    cell.dataset.row = row;
    cell.classList.add('c' + column, 'r' + row);
  }

  function reset() {
    grid = {};
    const taken = new Set();
    cells.forEach((cell, i) => {
      cell.className = dealt[i].className;
      cell.firstElementChild.setAttribute('src', dealt[i].src);
      cell.firstElementChild.setAttribute('alt', dealt[i].alt);
      const column = Number(/\bc(\d)\b/.exec(cell.className)[1]);
      const row = Number(/\br(\d)\b/.exec(cell.className)[1]);
      cell.dataset.column = column;
      cell.dataset.row = row;
      grid[column + ',' + row] = cell;
      taken.add(column + ',' + row);
    });
    for (let c = 1; c <= n; ++c)
      for (let r = 1; r <= n; ++r)
        if (!taken.has(c + ',' + r)) {
          emptyColumn = c;
          emptyRow = r;
        }
    played = 0;
    board.dataset.state = 'dealt';
  }

  // The position in the table, and the status line: the move, the next one and the locked colours.
  function describe() {
    const lockedColours = lockMoves.map((at, i) => at <= played ? colourNames[i] : null).filter(Boolean);
    let text = counter.textContent + '. ';
    if (played < moves.length) {
      const index = Alphabet.indexOf(moves[played]);
      const column = Math.floor(index / n) + 1;
      const row = index % n + 1;
      const cell = grid[column + ',' + row];
      const colour = cell ? Number(cell.dataset.colour) : 0;
      text += words.next + ': ' + (colour ? colourNames[colour - 1] + ' ' : '') + words.from + ' '
        + String.fromCharCode(96 + column) + row + '. ';
    }
    text += words.locked + ': ' + (lockedColours.length ? lockedColours.join(', ') : words.none) + '.';
    status.textContent = text;
    if (!position)
      return;
    const rows = position.tBodies[0].rows;
    for (let r = 1; r <= n; ++r)
      for (let c = 1; c <= n; ++c) {
        const cell = grid[c + ',' + r];
        rows[r - 1].cells[c].textContent = cell ? cell.firstElementChild.getAttribute('alt') : words.empty;
      }
  }

  function show() {
    counter.textContent = played + ' / ' + moves.length;
    const playing = timer !== null;
    playButton.textContent = playing ? playButton.dataset.pause : playButton.dataset.play;
    playButton.setAttribute('aria-pressed', playing ? 'true' : 'false');
    moveLinks.forEach((link, i) => {
      if (i + 1 === played)
        link.setAttribute('aria-current', 'step');
      else
        link.removeAttribute('aria-current');
    });
    if (!playing)
      describe();
  }

  function step() {
    if (played >= moves.length)
      return false;
    const index = Alphabet.indexOf(moves[played]);
    const column = Math.floor(index / n) + 1;
    const row = index % n + 1;
    const cell = grid[column + ',' + row];
    if (!cell)
      return false;
    delete grid[column + ',' + row];
    place(cell, emptyColumn, emptyRow);
    grid[emptyColumn + ',' + emptyRow] = cell;
    emptyColumn = column;
    emptyRow = row;
    ++played;
    lockMoves.forEach((at, i) => {
      if (at !== played)
        return;
      cells.forEach(figure => {
        if (figure.dataset.colour === String(i + 1) && figure.classList.contains('free')) {
          figure.classList.replace('free', 'locked');
          figure.firstElementChild.setAttribute('src', figure.dataset.locked);
          figure.firstElementChild.setAttribute('alt', figure.dataset.lockedAlt);
        }
      });
    });
    board.dataset.state = played === moves.length ? 'solved' : 'playing';
    return played < moves.length;
  }

  // Straight to the position after a number of moves, without sliding.
  function goTo(count) {
    board.classList.add('instant');
    reset();
    while (played < Math.min(count, moves.length) && step())
      ;
    if (count >= moves.length)
      while (step())
        ;
    void board.offsetWidth; // the jump lands before sliding is allowed again
    setPace();
    show();
  }

  // A figure slides for 120 ms: at a faster pace, or under reduced motion, each move lands at once.
  function setPace() {
    board.classList.toggle('instant', reducedMotion || delay < 150);
  }

  function pause() {
    if (timer !== null)
      clearInterval(timer);
    timer = null;
    show();
  }

  function play() {
    if (played >= moves.length)
      goTo(0);
    if (timer !== null)
      return;
    timer = setInterval(() => {
      if (!step())
        pause();
      else
        show();
    }, delay);
    show();
  }

  function act(action) {
    if (action === 'play')
      timer === null ? play() : pause();
    else if (action === 'forward') {
      pause();
      step();
      show();
    } else if (action === 'back') {
      pause();
      goTo(played - 1);
    } else if (action === 'again') {
      pause();
      goTo(0);
    } else if (action === 'end') {
      pause();
      goTo(moves.length);
    }
  }

  controls.addEventListener('click', event => {
    const button = event.target.closest('button');
    if (button)
      act(button.dataset.action);
  });
  speedChoice.addEventListener('change', () => {
    delay = Number(speedChoice.value);
    setPace();
    if (timer !== null) {
      pause();
      play();
    }
  });
  // The keys act anywhere on the page but in a field or on a link or a control of their own.
  document.addEventListener('keydown', event => {
    if (event.altKey || event.ctrlKey || event.metaKey)
      return;
    const target = event.target;
    if (target.closest && target.closest('input, select, textarea, summary'))
      return;
    const onButton = target.closest && target.closest('button, a');
    const action = { ArrowLeft: 'back', ArrowRight: 'forward', Home: 'again', End: 'end' }[event.key]
      || (event.key === ' ' && !onButton ? 'play' : null);
    if (!action)
      return;
    event.preventDefault();
    act(action);
  });
  moveLinks.forEach((link, i) => link.addEventListener('click', event => {
    event.preventDefault();
    pause();
    goTo(i + 1);
    history.replaceState(null, '', '#move-' + (i + 1));
  }));

  if (caption && caption.dataset.live)
    caption.textContent = caption.dataset.live;
  controls.hidden = false;
  document.querySelector('.keys').hidden = false;
  status.setAttribute('aria-live', 'polite');
  const linked = /^#move-(\d+)$/.exec(location.hash);
  if (linked)
    goTo(Number(linked[1]));
  else {
    reset();
    setPace();
    show();
    if (!reducedMotion)
      play();
  }
})();
