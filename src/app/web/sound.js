// The game's sound in the page, with Web Audio: the effects and the music loop the game asks for (by
// name: "tap" is sound/tap.wav beside the page, under its built name), each file fetched and decoded once, through two gains
// the game sets from its mixer (the player's music and effect volumes; the music falls silent while an
// advert plays).
//
// A browser lets a page make sound only after the player has touched it: until the first tap (or key)
// there is no audio context, effects asked for are not heard, and the music asked for starts then.
// What was played is kept in `played` ({kind, name, at}), for the page's tests.
export class PageSound {
  // locate(name): the address of the sound's file.
  constructor(locate = (name) => `sound/${encodeURIComponent(name)}.wav`) {
    this.locate = locate;
    this.context = null;
    this.buffers = new Map();  // name -> Promise<AudioBuffer|null>
    this.volumes = { music: 1, effects: 1 };
    this.musicName = null;     // the music the game asked for
    this.musicSource = null;   // and the one playing
    this.played = [];
    this.failed = [];
    this.decoded = [];  // the addresses decoded, for the page's tests
  }

  // Called from the page's tap and key handlers: the first makes the audio context, within the
  // gesture the browser asks for, and starts any music asked for before.
  unlock() {
    if (this.context) {
      if (this.context.state === "suspended") this.context.resume().catch(() => {});
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    this.context = new Context();
    this.musicGain = this.context.createGain();
    this.effectGain = this.context.createGain();
    this.musicGain.connect(this.context.destination);
    this.effectGain.connect(this.context.destination);
    this.setVolumes(this.volumes.music, this.volumes.effects);
    if (this.context.state === "suspended") this.context.resume().catch(() => {});
    if (this.musicName) this.startMusic(this.musicName);
  }

  // A page out of sight is silent, as the game is paused there (a hidden tab gets no frames).
  hide(hidden) {
    if (!this.context) return;
    if (hidden) this.context.suspend().catch(() => {});
    else this.context.resume().catch(() => {});
  }

  // locate(name) may give several addresses, best first (the music as Ogg Vorbis, then as a wave for a
  // browser that cannot decode Vorbis): the first that decodes is kept.
  buffer(name) {
    if (!this.buffers.has(name)) {
      const addresses = [].concat(this.locate(name));
      const from = async (i) => {
        try {
          const r = await fetch(addresses[i]);
          if (!r.ok) throw new Error(`${r.status}`);
          const buffer = await this.context.decodeAudioData(await r.arrayBuffer());
          this.decoded.push(addresses[i]);
          return buffer;
        } catch (e) {
          console.warn(`sound: ${addresses[i]} does not play (${e})`);
          if (i + 1 < addresses.length) return from(i + 1);
          this.failed.push(name);
          return null;
        }
      };
      this.buffers.set(name, from(0));
    }
    return this.buffers.get(name);
  }

  effect(name) {
    if (!this.context) return;
    this.buffer(name).then((buffer) => {
      if (!buffer) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.effectGain);
      source.start();
      this.played.push({ kind: "effect", name, at: this.context.currentTime });
    });
  }

  // Loops the music of this name in place of any playing; the same music again goes on undisturbed.
  music(name) {
    if (name === this.musicName) return;
    this.musicName = name;
    if (this.context) this.startMusic(name);
  }

  startMusic(name) {
    this.buffer(name).then((buffer) => {
      if (!buffer || this.musicName !== name) return;  // another was asked for meanwhile
      if (this.musicSource) this.musicSource.stop();
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.loop = true;
      source.connect(this.musicGain);
      source.start();
      this.musicSource = source;
      this.played.push({ kind: "music", name, at: this.context.currentTime });
    });
  }

  // Gains from 0 (silent) to 1 (full), as the game's mixer holds them.
  setVolumes(music, effects) {
    this.volumes = { music, effects };
    if (!this.context) return;
    this.musicGain.gain.value = music;
    this.effectGain.gain.value = effects;
  }
}
